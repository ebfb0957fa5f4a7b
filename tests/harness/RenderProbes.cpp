#include "harness/TestTable.h"

#include "platform/app/Application.h"
#include "platform/base/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/effects/Highlighter.h"
#include "platform/render/textures/RenderTexture.h"

// Lets scripts look at what was drawn.
namespace Vesk::Testing {
namespace {

// As the screen camera that draws last among those that see the object's layer shows it.
std::tuple<float, float> Lua_ToScreen(ILuaState& lua) {
    const SceneObject& object = ObjectArgument(lua, kFirstArgument);
    const Camera* viewer = nullptr;
    for (const Camera* camera : Camera::All()) {
        if (camera->SeesLayer(object.Layer()) && !camera->TargetTexture() &&
            (viewer == nullptr || camera->Depth() >= viewer->Depth())) {
            viewer = camera;
        }
    }
    const Vector3 point = Require(viewer).WorldToScreenPoint(object.Position());
    return {point.x, point.y};
}

// The colour in which the object is outlined now, or nil.
std::optional<Color> Lua_Outline(ILuaState& lua) {
    const auto* outline = ObjectArgument(lua, kFirstArgument).Get<Highlighter>();
    if (outline == nullptr || !outline->IsEnabled()) {
        return std::nullopt;
    }
    return outline->CurrentColor();
}

const TestTable::Extension kProbes([](LuaBinding<TestTable>& bind) {
    bind.Method("Pixel", [](double x, double y) {
        return Graphics::ReadScreenPixel(Math::FloorToInt(x), Math::FloorToInt(y));
    });
    bind.Method("SetDrawing", [](bool drawing) { Application::Current().SetDrawing(drawing); });
    bind.Method("DrawCalls", [] { return Graphics::Statistics().drawCalls; });
    bind.Method("TemporaryTextures", RenderTexture::TemporaryCount);
    bind.Method("Screenshot", [](std::string_view file) {
        Files::Write(file, Graphics::ReadScreen().EncodePng());
    });
    bind.Method("ToScreen", Lua_ToScreen);
    bind.Method("Outline", Lua_Outline);
});

} // namespace
} // namespace Vesk::Testing
