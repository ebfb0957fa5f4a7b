/*
 * Fades by changing the alpha of the plane's material. Start notes the goal and the time, Step has
 * to be called each frame to move the alpha on, and Finish sets the exact end and hides the plane
 * if it is uncovered. CreatePlane comes first; without a plane the other functions do nothing.
 */
#include "camera/game/FadeMask.h"

#include "platform/base/Clock.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "resources/ResManager.h"

namespace Vesk {
namespace {

constexpr std::string_view kPlaneTemplate = "Model/CameraEffect/Plane";
constexpr Vector3 kPlanePosition{0, 0, 2};
constexpr Vector3 kPlaneAngles{90, 0, 0};

} // namespace

void FadeMask::CreatePlane(SceneObject& camera) {
    _plane = ResManager::Instantiate(kPlaneTemplate);
    if (!_plane) {
        return;
    }
    _plane->SetActive(false);
    if (auto* renderer = _plane->Get<MeshRenderer>()) {
        _material = renderer->GetMaterial();
    }
    HangBefore(camera);
}

void FadeMask::HangBefore(SceneObject& camera) {
    if (_plane) {
        _plane->SetParent(&camera);
        _plane->SetLocalPosition(kPlanePosition);
        _plane->SetLocalEuler(kPlaneAngles);
        _plane->SetLocalScale(Math::kOne);
    }
}

void FadeMask::DestroyPlane() {
    if (_plane) {
        _plane->Destroy();
    }
}

bool FadeMask::Start(float seconds, bool covered) {
    // Returns before _covered changes, so a dropped request cannot turn the running fade round.
    if (_isFading || !_plane) {
        return false;
    }
    _covered = covered;
    // A length that is zero, negative or not finite jumps to the goal. The true result matters,
    // since no later Step will report this end.
    if (!Math::IsFinite(seconds) || seconds <= 0) {
        Finish();
        return true;
    }
    _isFading = true;
    _startTime = Clock::RealTime();
    _seconds = seconds;
    _plane->SetActive(true);
    // A fade starts from the opposite of its goal, whatever was shown before: 0 on the way to
    // black, 1 on the way back.
    SetAlpha(1 - GoalAlpha());
    return false;
}

bool FadeMask::Step() {
    if (!_isFading || !_plane) {
        return false;
    }
    const float progress = (Clock::RealTime() - _startTime) / _seconds;
    if (progress < 1) {
        // After 0.5 of 2 seconds the alpha is 0.25 when covering and 0.75 when uncovering.
        SetAlpha(_covered ? progress : 1 - progress);
        return false;
    }
    Finish();
    return true;
}

void FadeMask::SetAlpha(float alpha) {
    if (_material) {
        _material->SetMainColor(Color::kBlack.WithAlpha(alpha));
    }
}

void FadeMask::Finish() {
    _isFading = false;
    SetAlpha(GoalAlpha());
    // The plane is used unchecked, so both callers test it first.
    _plane->SetActive(_covered);
}

} // namespace Vesk
