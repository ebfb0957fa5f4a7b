/*
 * Renders an effect into a temporary texture through a camera of its own. The first successful
 * build creates the camera and claims a slot in a list shared by all effects, which sets the
 * effect's position; later builds replace the texture and keep both. The destructor returns the
 * last texture.
 */
#include "ui/widgets/animated/effects/VUIEffect.h"

#include "camera/LuaCamera.h"
#include "host/binding/LuaBinding.h"
#include "platform/render/textures/RenderTexture.h"
#include "ui/widgets/animated/PrivateCamera.h"

#include <algorithm>

namespace Vesk {
namespace {

constexpr int kDepthBits = 16;
constexpr Vector3 kCameraPosition{0, 0, -2.5f};
constexpr float kFirstSlotDrop = 150;
constexpr float kSlotSpacing = 15;

} // namespace

VESK_LUA_COMPONENT(VUIEffect, LuaEffect);

void VUIEffect::Describe(Fields<VUIEffect>& fields) {
    fields.Add("nWidth", &VUIEffect::m_nWidth);
    fields.Add("nHeight", &VUIEffect::m_nHeight);
    fields.Add("cameraSize", &VUIEffect::m_cameraSize);
}

void VUIEffect::Bind(LuaBinding<VUIEffect>& bind) {
    bind.LuaName("__NativeUIEffect");
    bind.Method("RenderToTexture", &VUIEffect::Lua_RenderToTexture);
}

void VUIEffect::BuildRenderToTexture(int width, int height) {
    // A size that is kept falls back to the stored one: a call with width 256 alone, on a new
    // effect, gives 256 by 128.
    m_nWidth = width == kKeepSize ? m_nWidth : width;
    m_nHeight = height == kKeepSize ? m_nHeight : height;
    // The sizes are stored even so, and an earlier texture stays in use.
    if (m_nWidth == 0 || m_nHeight == 0) {
        return;
    }
    // The old texture is given back before m_rt is overwritten, as nothing else here holds it for
    // release.
    ReleaseTexture();
    m_rt = RenderTexture::GetTemporary(m_nWidth, m_nHeight, kDepthBits);
    if (!m_camera) {
        CreateCamera();
        MoveToFreeSlot();
    }
    // Its aspect is that of its target.
    m_camera->SetTargetTexture(m_rt);
    m_camera->GetCamera().SetOrthographicSize(m_cameraSize);
}

void VUIEffect::Lua_RenderToTexture(std::optional<double> width, std::optional<double> height,
                                    std::optional<float> cameraSize) {
    // Stored before the build, which applies it to the camera at its end. Arguments left out keep
    // their previous values.
    m_cameraSize = cameraSize.value_or(m_cameraSize);
    BuildRenderToTexture(Math::ToInt(width.value_or(kKeepSize)),
                         Math::ToInt(height.value_or(kKeepSize)));
}

void VUIEffect::CreateCamera() {
    m_camera = &PrivateCamera::CreateForInterface("UIEffectCamera", Owner());
    m_camera->GetCamera().SetOrthographic(true);
    m_camera->GetCamera().SetNearClip(0);
    m_camera->Owner().SetLocalPosition(kCameraPosition);
    m_camera->Owner().SetRotation(Math::kIdentity);
}

void VUIEffect::MoveToFreeSlot() {
    // Takes the first slot that is empty or already its own, and adds one at the end if there is
    // none. Slots of destroyed effects are thus used again before the list grows.
    auto slot = std::ranges::find_if(_BeOccupiedList,
                                     [this](const auto& held) { return !held || held == this; });
    if (slot == _BeOccupiedList.end()) {
        slot = _BeOccupiedList.emplace(slot);
    }
    *slot = this;
    const auto index = static_cast<float>(slot - _BeOccupiedList.begin());
    // Slot 0 lies at y -150, slot 1 at -165 and slot 2 at -180, so effects in different slots do
    // not share a position under the same parent.
    Owner().SetLocalPosition({0, -(index * kSlotSpacing + kFirstSlotDrop), 0});
}

void VUIEffect::ReleaseTexture() {
    if (m_rt) {
        // The exchange leaves m_rt null, so a second call cannot release the same texture twice.
        RenderTexture::ReleaseTemporary(std::exchange(m_rt, nullptr));
    }
}

} // namespace Vesk
