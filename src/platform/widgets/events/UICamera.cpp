/*
 * Keeps the list of enabled cameras and finds what lies under a screen position. Pick asks the
 * cameras front to back and the first with a hit wins; within one camera, FrontmostAt takes the
 * hit of the greatest Rank. ProcessEvents hands the main camera to the router, which calls Pick
 * for the pointers it follows and holds the state behind the hover, selection and press queries.
 * The list, the last hit and the router are shared by all cameras.
 */
#include "platform/widgets/events/UICamera.h"

#include "platform/input/Input.h"
#include "platform/math/Plane.h"
#include "platform/physics/Physics.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/events/PointerListener.h"
#include "platform/widgets/events/PointerRouter.h"

#include <algorithm>
#include <climits>

namespace Vesk {

VESK_COMPONENT(UICamera, Component);

namespace {

constexpr float kFadedOut = 0.001f;
// Of the cosine between the ray and a widget's facing: one turned nearer than that to edge-on, as
// the face of a card that shows its other face, is not there to be hit.
constexpr float kEdgeOn = 0.01f;

std::vector<UICamera*> enabledCameras;
// FrontmostAt loops over all of it, and so relies on RaycastAll to replace what the last call
// left.
std::vector<RayHit> rayHits;
UICamera::Hit lastHit;
PointerRouter router;

bool IsUsable(const UICamera* events) {
    const Camera* camera = events->GetCamera();
    return camera && camera->IsRunning();
}

// Depths may change at any time, and there are only ever a few cameras.
const std::vector<UICamera*>& FrontToBack() {
    // Unusable cameras sink to the end, so Main need only look at the front one. Callers loop over
    // the live list: nothing they call meanwhile may enable or disable a UICamera.
    const auto depth = [](const UICamera* events) {
        return IsUsable(events) ? events->GetCamera()->Depth() : -Math::kInfinity;
    };
    if (!std::ranges::is_sorted(enabledCameras, std::greater{}, depth)) {
        std::ranges::stable_sort(enabledCameras, std::greater{}, depth);
    }
    return enabledCameras;
}

// Panel depth, widget depth, nearness: the greatest is in front.
using Rank = std::tuple<int, int, float>;

// None for a collider that is faded out, turned edge-on or clipped away there.
std::optional<Rank> RankOf(const SceneObject& object, const RayHit& hit, const Ray& ray) {
    const auto* rect = object.GetInParents<UIRect>();
    const UIPanel* panel = UIPanel::Find(object);
    if ((rect && rect->FinalAlpha() < kFadedOut) || (panel && !panel->IsVisible(hit.point))) {
        return std::nullopt;
    }
    // The sign is dropped, so a widget seen from behind can still be hit. The limit of 0.01
    // rejects angles between about 89.4 and 90.6 degrees.
    if (std::abs(Math::Dot(Math::Normalized(ray.direction), object.Forward())) < kEdgeOn) {
        return std::nullopt;
    }
    const auto* widget = object.GetInTree<UIWidget>();
    // Compared from left to right: panel depth 2 with widget depth 0 beats panel depth 1 with
    // widget depth 50 at any distance. INT_MIN puts an object without a panel behind those that
    // have one. The distance is negated so that nearer is greater, as -3 is to -8.
    return Rank{panel ? panel->Depth() : INT_MIN, widget ? widget->Depth() : 0, -hit.distance};
}

} // namespace

void UICamera::Describe(Fields<UICamera>& fields) {
    fields.Add("eventMask", &UICamera::_eventMask);
    fields.Add("allowMultiTouch", &UICamera::_allowMultiTouch);
    fields.Add("mouseDragThreshold", &UICamera::_mouseDragThreshold);
    fields.Add("tooltipDelay", &UICamera::_tooltipDelay);
    fields.Add("longPressDelay", &UICamera::_longPressDelay);
}

void UICamera::OnEnable() {
    enabledCameras.push_back(this);
}

void UICamera::OnDisable() {
    // The list holds plain pointers and IsUsable looks only at the Camera, so without this a
    // disabled UICamera would still be picked.
    std::erase(enabledCameras, this);
}

Camera* UICamera::GetCamera() const {
    return Owner().Get<Camera>();
}

void UICamera::ProcessEvents() {
    router.Process(Main());
}

UICamera* UICamera::Main() {
    const auto& cameras = FrontToBack();
    return !cameras.empty() && IsUsable(cameras.front()) ? cameras.front() : nullptr;
}

Camera* UICamera::MainCamera() {
    const UICamera* main = Main();
    return main ? main->GetCamera() : nullptr;
}

Camera* UICamera::CurrentCamera() {
    const UIPointer* pointer = CurrentPointer();
    // A drag keeps the camera that saw its press, even over another camera's objects.
    return pointer && pointer->camera ? pointer->camera->GetCamera() : MainCamera();
}

UICamera* UICamera::FindForLayer(int layer) {
    for (UICamera* events : FrontToBack()) {
        if (IsUsable(events) && events->GetCamera()->SeesLayer(layer)) {
            return events;
        }
    }
    return nullptr;
}

std::optional<UICamera::Hit> UICamera::FrontmostAt(Vector2 screenPosition) const {
    // Needs a usable camera, which Pick checks first; the pointer is not tested here.
    const Camera& camera = *GetCamera();
    if (!camera.PixelArea().Contains(screenPosition)) {
        return std::nullopt;
    }
    const Ray ray = camera.ScreenPointToRay(screenPosition);
    Physics::RaycastAll(ray, camera.FarClip() - camera.NearClip(),
                        camera.CullingMask() & _eventMask, rayHits);

    std::optional<Hit> front;
    std::optional<Rank> frontRank;
    for (const RayHit& hit : rayHits) {
        SceneObject& object = hit.collider->Owner();
        // An empty optional compares less than any value, so a rejected hit never wins and the
        // first accepted one is taken. Equal ranks keep the earlier hit.
        if (const auto rank = RankOf(object, hit, ray); rank > frontRank) {
            front = Hit{&object, hit.point};
            frontRank = rank;
        }
    }
    return front;
}

UICamera* UICamera::Pick(Vector2 screenPosition) {
    for (UICamera* events : FrontToBack()) {
        if (const auto hit =
                IsUsable(events) ? events->FrontmostAt(screenPosition) : std::nullopt) {
            lastHit = *hit;
            return events;
        }
    }
    // The point keeps its old value, so it means nothing while the object is null.
    lastHit.object = nullptr;
    return nullptr;
}

bool UICamera::Raycast(Vector2 screenPosition) {
    return Pick(screenPosition) != nullptr;
}

const UICamera::Hit& UICamera::LastHit() {
    return lastHit;
}

const UIPointer* UICamera::CurrentPointer() {
    return router.Current();
}

Vector2 UICamera::PointerPosition() {
    return CurrentPointer() ? CurrentPointer()->position : Input::PointerPosition();
}

std::optional<Vector2> UICamera::PointerIn(const SceneObject& space) {
    const Camera* camera = CurrentCamera();
    if (!camera) {
        return std::nullopt;
    }
    const Ray ray = camera->ScreenPointToRay(PointerPosition());
    const auto distance = Plane::FromPoint(space.Forward(), space.Position()).Raycast(ray);
    if (!distance) {
        return std::nullopt;
    }
    // The hit lies in the object's own xy plane, so the local z dropped here is 0.
    return Vector2(space.PointToLocal(ray.PointAt(*distance)));
}

SceneObject* UICamera::HoveredObject() {
    return router.Hovered();
}

SceneObject* UICamera::SelectedObject() {
    return router.Selected();
}

void UICamera::SetSelectedObject(SceneObject* object) {
    router.Select(object);
}

void UICamera::Highlight(SceneObject& object) {
    router.Highlight(object);
}

bool UICamera::IsPressed(const SceneObject& object) {
    // Release clears the press before it sends OnPress(false), so that pointer no longer counts
    // there; in OnDragEnd it still does.
    return std::ranges::any_of(router.Pointers(),
                               [&](const UIPointer& each) { return each.pressed == &object; });
}

bool UICamera::IsDragging() {
    return std::ranges::any_of(router.Pointers(), &UIPointer::isDragging);
}

bool UICamera::IsHolding() {
    return router.IsHolding();
}

void UICamera::TakeHold() {
    router.TakeHold();
}

bool UICamera::isTouchHitUI(int fingerId) {
    const auto& ids = router.mUIHitList;
    return fingerId == -1 ? !ids.empty() : std::ranges::count(ids, fingerId) > 0;
}

// The left button's id is the one that asks for any pointer, so the list is looked at itself.
bool UICamera::IsTouchOnUI(const Touch& touch) {
    const UICamera* main = Main();
    const bool multiTouch = main == nullptr || main->_allowMultiTouch;
    // Has to match the ids that ProcessTouches gives out: without multi-touch, finger 3 is listed
    // as 1.
    const int id = touch.isMouse ? UIPointer::kLeftButton
                   : multiTouch  ? touch.fingerId
                                 : UIPointer::kSoleFinger;
    return std::ranges::count(router.mUIHitList, id) > 0;
}

void UICamera::SendClick(SceneObject& object) {
    // Goes past the router, so by itself it selects nothing and counts toward no double click.
    object.Dispatch<PointerListener>([](PointerListener& listener) { listener.OnClick(); });
}

} // namespace Vesk
