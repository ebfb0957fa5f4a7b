#include "effects/occlusion/ThirdPersonView.h"

#include "platform/render/Camera.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

enum class Treatment : int { FadeOccluders = 1, RimWhileHidden, RimShaders };

constexpr Vector3 kChestOffset{0, 1.2f, 0};
constexpr LayerMask kOccluders = MaskOf(HLayerMask::Roof);

} // namespace

VESK_COMPONENT(ThirdPersonView, Component);

void ThirdPersonView::OpenObserveState(int effectType, float ratio, Color color,
                                       std::string_view shaderName) {
    DropTreatment();
    _camera = Camera::Main();
    bObserve = true;
    const BlockRim rim{color, Math::ToInt(ratio)};
    switch (static_cast<Treatment>(effectType)) {
    case Treatment::FadeOccluders:
        blockEffect = std::make_unique<BlockTransform>(Owner(), ratio);
        break;
    case Treatment::RimWhileHidden:
        blockEffect = std::make_unique<BlockRimLight>(Owner(), shaderName, rim);
        break;
    case Treatment::RimShaders:
        blockEffect = std::make_unique<BlockRimLight_Shader>(Owner(), rim);
        break;
    }
}

void ThirdPersonView::RefreshOccluderShader() {
    if (blockEffect) {
        blockEffect->RefreshOccluderShader();
    }
}

void ThirdPersonView::OnAfterFrame() {
    if (!bObserve || !_camera || !blockEffect) {
        return;
    }
    const Vector3 position = Owner().Position();
    const Vector3 toCamera = _camera->Owner().Position() - position;
    Physics::RaycastAll({position + kChestOffset, toCamera}, Math::Length(toCamera), kOccluders,
                        _hits);
    if (_hits.empty()) {
        blockEffect->RestoreBlockEffect();
    } else if (_hits.front().collider->Owner().Get<Camera>() == nullptr) {
        blockEffect->DoBlockEffect(_hits);
    }
}

void ThirdPersonView::DropTreatment() {
    if (const auto treatment = std::move(blockEffect)) {
        treatment->RestoreBlockEffect();
    }
}

} // namespace Vesk
