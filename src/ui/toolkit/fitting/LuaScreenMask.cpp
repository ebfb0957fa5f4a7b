#include "ui/toolkit/fitting/LuaScreenMask.h"

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/sprites/UITexture.h"

namespace Vesk {

VESK_COMPONENT(LuaScreenMask, Component);

void LuaScreenMask::Describe(Fields<LuaScreenMask>& fields) {
    fields.Add("uiRect", &LuaScreenMask::_uiRect);
}

void LuaScreenMask::OnStart() {
    if (!_uiRect) {
        Log::Error("LuaScreenMask Start uiRect is null");
    }
}

void LuaScreenMask::OnFrame() {
    const Camera* camera = UICamera::CurrentCamera();
    if (!_uiRect || !camera) {
        return;
    }
    const UICorners corners = _uiRect->WorldCorners();
    const Vector4 onScreen(Vector2(camera->WorldToViewportPoint(corners[0])),
                           Vector2(camera->WorldToViewportPoint(corners[2])));
    if (std::exchange(_rendPosition, onScreen) != onScreen) {
        HandOn();
    }
}

// A panel's draw calls follow their materials by themselves.
void LuaScreenMask::HandOn() const {
    if (auto* renderer = Owner().Get<Renderer>()) {
        WriteTo(renderer->GetMaterial().get());
    }
    if (const auto* texture = Owner().Get<UITexture>()) {
        WriteTo(texture->GetMaterial().get());
    }
}

void LuaScreenMask::WriteTo(Material* material) const {
    static const PropertyId kEdges[] = {"_MaskX0", "_MaskY0", "_MaskX2", "_MaskY2"};
    if (!material || !_rendPosition) {
        return;
    }
    for (int edge = 0; edge < std::ssize(kEdges); ++edge) {
        material->SetFloat(kEdges[edge], (*_rendPosition)[edge]);
    }
}

} // namespace Vesk
