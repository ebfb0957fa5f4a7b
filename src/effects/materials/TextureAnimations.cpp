/*
 * Four components move textures by writing to a material frame by frame. Three of them add up an
 * offset and set it on the renderer's private material, so each object scrolls by itself; the last
 * computes a rotation straight from the current time and writes it to the shared one. The offsets
 * are kept in the components and written out whole, so a frame without a renderer or material
 * loses no movement.
 */
#include "effects/materials/TextureAnimations.h"

#include "platform/base/Clock.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

// The private copy; none without a renderer or that slot.
Material* OwnMaterial(const SceneObject& object, int slot = 0) {
    auto* renderer = object.Get<Renderer>();
    return renderer != nullptr ? renderer->GetMaterial(slot).get() : nullptr;
}

// Takes off at most one whole unit, towards zero: 1.25 becomes 0.25 and -1.25 becomes -0.25, while
// exactly 1 stays and 2.5 only comes down to 1.5. On a repeating texture a shift by a whole unit
// cannot be seen.
float WrapOnce(float offset) {
    return std::abs(offset) > 1 ? offset - Math::Sign(offset) : offset;
}

} // namespace

VESK_COMPONENT(uvAnimation, Component);
VESK_COMPONENT(UVAnimation, Component);
VESK_COMPONENT(UVScroller2, Component);
VESK_COMPONENT(RotateUV, Component);

void uvAnimation::Describe(Fields<uvAnimation>& fields) {
    fields.Add("materialIndex", &uvAnimation::materialIndex);
    fields.Add("textureName", &uvAnimation::textureName);
    fields.Add("uvAnimationRate", &uvAnimation::uvAnimationRate);
    fields.Add("uvOffset", &uvAnimation::uvOffset);
}

void uvAnimation::OnAfterFrame() {
    // The offset advances before the renderer is checked, so at a rate of 1 a renderer that was
    // disabled for two seconds comes back with its texture 2 units further on.
    uvOffset += uvAnimationRate * Clock::Delta();
    auto* renderer = Owner().Get<Renderer>();
    if (renderer == nullptr || !renderer->IsEnabled()) {
        return;
    }
    if (const auto& material = renderer->GetMaterial(materialIndex)) {
        material->SetTextureOffset(textureName, uvOffset);
    }
}

void UVAnimation::Describe(Fields<UVAnimation>& fields) {
    fields.Add("pauseTimer", &UVAnimation::pauseTimer);
    fields.Add("uvDefaultTiling", &UVAnimation::uvDefaultTiling);
    fields.Add("uvDefaultOffset", &UVAnimation::uvDefaultOffset);
    fields.Add("uvOffsetSpeed", &UVAnimation::uvOffsetSpeed);
    fields.Add("matDefaultColor", &UVAnimation::matDefaultColor);
}

void UVAnimation::OnCreate() {
    // Only a missing renderer switches the component off. With a renderer but no material it stays
    // on, as OnFrame looks the material up afresh each time.
    if (Material* material = OwnMaterial(Owner())) {
        material->SetColor("_TintColor", matDefaultColor);
    } else if (Owner().Get<Renderer>() == nullptr) {
        SetEnabled(false);
    }
}

void UVAnimation::OnStart() {
    m_offset = uvDefaultOffset;
    if (Material* material = OwnMaterial(Owner())) {
        material->SetTextureOffset(PropertyId::MainTexture(), m_offset);
        material->SetTextureScale(PropertyId::MainTexture(), uvDefaultTiling);
    }
}

void UVAnimation::OnFrame() {
    if (uvOffsetSpeed == Vector2(0)) {
        return;
    }
    m_offset += uvOffsetSpeed * (pauseTimer ? Clock::Delta() : Clock::UnscaledDelta());
    m_offset = {WrapOnce(m_offset.x), WrapOnce(m_offset.y)};
    if (Material* material = OwnMaterial(Owner())) {
        material->SetTextureOffset(PropertyId::MainTexture(), m_offset);
    }
}

void UVScroller2::Describe(Fields<UVScroller2>& fields) {
    fields.Add("targetMaterialSlot", &UVScroller2::targetMaterialSlot);
    fields.Add("speedX", &UVScroller2::speedX);
    fields.Add("speedY", &UVScroller2::speedY);
    fields.Add("speedX2", &UVScroller2::speedX2);
    fields.Add("speedY2", &UVScroller2::speedY2);
}

void UVScroller2::OnFrame() {
    static const PropertyId cutout("_Cutout");
    _mainOffset += Vector2(speedX, speedY) * Clock::Delta();
    _cutoutOffset += Vector2(speedX2, speedY2) * Clock::Delta();
    if (Material* material = OwnMaterial(Owner(), targetMaterialSlot)) {
        material->SetTextureOffset(PropertyId::MainTexture(), _mainOffset);
        material->SetTextureOffset(cutout, _cutoutOffset);
    }
}

void RotateUV::Describe(Fields<RotateUV>& fields) {
    fields.Add("mfSpeed", &RotateUV::mfSpeed);
    fields.Add("mRotationCenter", &RotateUV::mRotationCenter);
}

void RotateUV::OnFrame() {
    static const PropertyId rotation("_Rotation");
    const auto* renderer = Owner().Get<Renderer>();
    if (renderer == nullptr || !renderer->SharedMaterial()) {
        return;
    }
    const Vector3 centre(mRotationCenter, 0);
    // The angle comes from the clock and not from a running sum, so several objects that turn one
    // shared material at the same speed set the same matrix instead of adding up their turns.
    const Quaternion turn = Math::AngleAxis(Clock::Time() * mfSpeed, Math::kForward);
    // Turning alone would pivot about the origin, so the translation brings the centre back to its
    // place. For a centre of (0.5, 0.5) and a half turn, the turned centre is (-0.5, -0.5) and the
    // translation (1, 1), which together give (0.5, 0.5) again.
    renderer->SharedMaterial()->SetMatrix(rotation,
                                          Math::Compose(centre - turn * centre, turn, Math::kOne));
}

} // namespace Vesk
