/*
 * Keeps the list of running cameras and converts points between the world, the viewport and the
 * screen. Viewport space is the middle stage: conversions between world and screen go through it,
 * with the lens's half size on one side and PixelArea on the other. The lens's aspect comes from
 * the same PixelArea, so both sides agree on whole pixels.
 */
#include "platform/render/Camera.h"

#include "platform/base/Screen.h"
#include "platform/render/pipeline/CameraPass.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/scene/Declare.h"

#include <algorithm>

namespace Vesk {
namespace {

std::vector<Camera*> running;

// Rounds edges, not sizes, so that neighbouring viewports meet without a gap: in a width of 101,
// one that ends at 0.5 and one that starts there get the same edge.
Vector2 ToPixels(Vector2 share, Vector2 size) {
    return {Math::Round(Math::Clamp01(share.x) * size.x),
            Math::Round(Math::Clamp01(share.y) * size.y)};
}

} // namespace

VESK_ENUM_NAMES(ClearFlags, Sky, Color, Depth, Nothing)
VESK_ENUM_NAMES(RenderPath, Default, VertexLit, Forward, Deferred)

VESK_COMPONENT(Camera, Lens);

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("clearFlags", &Camera::_clearFlags);
    fields.Add("backgroundColor", &Camera::_backgroundColor);
    fields.Add("cullingMask", &Camera::_cullingMask);
    fields.Add("depth", &Camera::_depth);
    fields.Add("renderingPath", &Camera::_renderPath);
    fields.Add("viewport", &Camera::_viewport);
}

// A view of the live list, which enabling or disabling a camera can invalidate. Copy it before
// running code that may do either.
std::span<Camera* const> Camera::All() {
    return running;
}

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(
        running, [](const Camera* camera) { return camera->Owner().Tag() == kMainTag; });
    return found == running.end() ? nullptr : *found;
}

RenderPath Camera::ActualRenderPath() const {
    return _renderPath == RenderPath::Default ? RenderPath::Forward : _renderPath;
}

Rect Camera::PixelArea() const {
    const Vector2 size = _target ? Vector2(_target->Width(), _target->Height())
                                 : Vector2(Screen::Width(), Screen::Height());
    const Vector2 low = ToPixels(_viewport.Min(), size);
    // Keeps the size from going negative when the high corner lands below the low one.
    return Rect::FromMinMax(low, glm::max(low, ToPixels(_viewport.Max(), size)));
}

float Camera::NaturalAspect() const {
    const Rect area = PixelArea();
    // An empty area has no aspect, and 1 avoids dividing by zero.
    return area.width > 0 && area.height > 0 ? area.width / area.height : 1;
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 seen = Math::Inverse(Owner().Rotation()) * (point - Owner().Position());
    // Where the half size is 4 by 3, a point 2 to the right and 3 up has shares 0.5 and 1, which
    // become 0.75 and 1 in the viewport.
    const Vector3 share = Math::SafeDivide(seen, {HalfSizeAt(seen.z), 1});
    return {share.x * 0.5f + 0.5f, share.y * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector3 seen((Vector2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
    return Owner().Position() + Owner().Rotation() * seen;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect area = PixelArea();
    return Math::SafeDivide(point - Vector3(area.Min(), 0), {area.Size(), 1});
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect area = PixelArea();
    return {area.Min() + Vector2(point) * area.Size(), point.z};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector2 fromCenter = Vector2(ScreenToViewportPoint({point, 0})) * 2.0f - 1.0f;
    // The growth of the half size over one unit of depth is the slope towards the picture's edge.
    // For a lens whose half size does not grow, it is zero and the ray runs straight ahead.
    const Vector3 heading(fromCenter * (HalfSizeAt(1) - HalfSizeAt(0)), 1);
    return {ScreenToWorldPoint({point, NearClip()}), Owner().Rotation() * heading};
}

void Camera::Render() {
    // The flag belongs to this camera, so another one can still render from inside its pass.
    if (std::exchange(_isRendering, true)) {
        return;
    }
    Contain([this] { CameraPass::Run(*this); });
    _isRendering = false;
}

void Camera::OnEnable() {
    running.push_back(this);
}

void Camera::OnDisable() {
    std::erase(running, this);
}

} // namespace Vesk
