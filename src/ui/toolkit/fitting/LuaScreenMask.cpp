/*
 * Turns two opposite corners of a rectangle into viewport coordinates and writes them to material
 * properties. OnStart looks up the renderer, the texture widget and its panel. OnFrame measures
 * after a movement and calls HandOn, which passes the stored edges to the materials; the draw
 * callback calls HandOn as well, without measuring again.
 */
#include "ui/toolkit/fitting/LuaScreenMask.h"

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/sprites/UITexture.h"

namespace Vesk {
namespace {

// Squared distance below which the rect counts as not moved.
constexpr float kStillDistance2 = 1e-10f;

} // namespace

VESK_COMPONENT(LuaScreenMask, Component);

void LuaScreenMask::Describe(Fields<LuaScreenMask>& fields) {
    fields.Add("uiRect", &LuaScreenMask::_uiRect);
}

void LuaScreenMask::OnStart() {
    if (!_uiRect) {
        Log::Error("LuaScreenMask Start uiRect is null");
        return;
    }
    _render = Owner().Get<Renderer>();
    _texture = Owner().Get<UITexture>();
    if (_texture) {
        _panel = UIPanel::Find(Owner());
    }
}

void LuaScreenMask::OnFrame() {
    const Camera* camera = UICamera::CurrentCamera();
    if (!_uiRect || !camera) {
        return;
    }
    const Vector3 position = _uiRect->Owner().Position();
    const Vector3 moved = position - _rectPosition;
    // The comparison is with the place last measured, not with the last frame, so a slow drift
    // adds up until it passes 0.00001 units. A change of size without a change of position does
    // not trigger a measurement.
    if (glm::dot(moved, moved) < kStillDistance2) {
        return;
    }
    const UICorners corners = _uiRect->WorldCorners();
    _rendPosition = Vector4(Vector2(camera->WorldToViewportPoint(corners[0])),
                            Vector2(camera->WorldToViewportPoint(corners[2])));
    // Stored only after a measurement, so a move made while there is no camera is still picked up
    // later.
    _rectPosition = position;
    HandOn();
}

// The panel is shown again so that it builds its draw calls anew.
void LuaScreenMask::HandOn() {
    if (_render) {
        WriteTo(_render->GetMaterial().get());
    }
    if (_texture) {
        WriteTo(_texture->GetMaterial().get());
        if (_panel) {
            _panel->Owner().SetActive(false);
            _panel->Owner().SetActive(true);
        }
    }
}

void LuaScreenMask::WriteTo(Material* material) const {
    // The order has to match the components of _rendPosition, because one index reads both.
    static const PropertyId kEdges[] = {"_MaskX0", "_MaskY0", "_MaskX2", "_MaskY2"};
    if (material == nullptr) {
        return;
    }
    for (int edge = 0; edge < std::ssize(kEdges); ++edge) {
        material->SetFloat(kEdges[edge], _rendPosition[edge]);
    }
}

} // namespace Vesk
