/*
 * Casts rays between the object's chest and the camera after each frame and hands what they hit to
 * one interchangeable treatment. OpenObserveState chooses the treatment and the camera, and no ray
 * is cast before it has run. Hits call for the effect and a free line for its restoring, which is
 * also asked for when the treatment is replaced or the component destroyed.
 */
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
    // The old treatment has to put its materials back before a new one records them, or the
    // changed look would be taken for the original.
    DropTreatment();
    // The camera is looked up only here, so following another main camera takes a new call.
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
    const Vector3 chest = Owner().Position() + kChestOffset;
    const Vector3 eye = _camera->Owner().Position();
    const float distance = Math::Length(eye - chest);
    Physics::RaycastAll({chest, eye - chest}, distance, kOccluders, _hits);
    // When the first hit is an object with a camera, the treatment is left as it stands for this
    // frame.
    if (!_hits.empty() && _hits.front().collider->Owner().Get<Camera>() != nullptr) {
        return;
    }
    AddHitsFromTheCamera(eye, chest, distance);
    if (_hits.empty()) {
        blockEffect->RestoreBlockEffect();
    } else {
        blockEffect->DoBlockEffect(_hits);
    }
}

// A mesh is hit only on the faces that look towards the ray, so one that the object stands inside,
// as under a pine's boughs, is found only by a ray from the camera's side.
void ThirdPersonView::AddHitsFromTheCamera(Vector3 eye, Vector3 chest, float distance) {
    Physics::RaycastAll({eye, chest - eye}, distance, kOccluders, _hitsFromCamera);
    for (const RayHit& hit : _hitsFromCamera) {
        if (hit.collider->Owner().Get<Camera>() == nullptr) {
            // An occluder met from both ends is now listed twice, which BlockTransform allows for
            // by fading a material only once.
            _hits.push_back(hit);
        }
    }
}

void ThirdPersonView::DropTreatment() {
    // The move empties blockEffect at once, so a second call finds nothing to restore. The
    // treatment itself is destroyed at the end of this block.
    if (const auto treatment = std::move(blockEffect)) {
        treatment->RestoreBlockEffect();
    }
}

} // namespace Vesk
