/*
 * Sets the type of the LuaGameCamera on the same object at the start, or logs a warning if there
 * is none, and offers a helper that builds a background widget.
 */
#include "camera/game/GameCameraVisible.h"

#include "camera/game/LuaGameCamera.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/core/UIWidget.h"

namespace Vesk {

VESK_COMPONENT(GameCameraVisible, Component);

SceneObject& GameCameraVisible::makeBkground(int height, int width) {
    SceneObject& background = SceneObject::Create("guibk");
    // SetSize takes the width first, the reverse of this function's own parameters.
    background.Add<UIWidget>().SetSize(width, height);
    UITools::AddWidgetCollider(background);
    return background;
}

void GameCameraVisible::OnStart() {
    Log::Info("CameCameraVisible start");
    if (auto* camera = Owner().Get<LuaGameCamera>()) {
        camera->SetType(CameraCastType::Fixed);
    } else {
        Log::Warning("CameCameraVisible can't find component LuaGameCamera...");
    }
}

} // namespace Vesk
