/*
 * Holds a widget's size, pivot, depth and colour, and passes changes on as later work instead of
 * drawing at once. Sizes set by callers go through WithAspect and then Resize, which clamps and
 * announces them. Size and colour changes ask for a refill, while depth changes have the batcher
 * regroup. Enabling puts the widget on UIBatcher's waiting list, and the batcher finds its panel
 * later.
 */
#include "platform/widgets/core/UIWidget.h"
#include "platform/math/Rounding.h"

#include "platform/base/Error.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/drawing/UIBatcher.h"

namespace Vesk {
namespace {

constexpr float kLeastVisibleAlpha = 0.001f;
// Anchors are worked out with rounding errors, which must not count as movement.
constexpr float kAnchorTolerance = 0.01f;

} // namespace

VESK_COMPONENT(UIWidget, UIRect);

void UIWidget::Describe(Fields<UIWidget>& fields) {
    fields.Add("width", &UIWidget::_width);
    fields.Add("height", &UIWidget::_height);
    fields.Add("depth", &UIWidget::_depth);
    fields.Add("color", &UIWidget::_color);
    fields.Add("pivot", &UIWidget::_pivot);
    fields.Add("aspectMode", &UIWidget::_aspectMode);
    fields.Add("aspectRatio", &UIWidget::_aspectRatio);
    fields.Add("autoResizeCollider", &UIWidget::_autoResizeCollider);
    fields.Add("touchSize", &UIWidget::_touchSize);
}

// Files and copies set the depth of a new widget without a call.
UIWidget::UIWidget() {
    ++_depthVersion;
}

void UIWidget::OnEnable() {
    UIRect::OnEnable();
    UIBatcher::Enlist(*this);
    const glm::ivec2 size = WithAspect({_width, _height});
    Resize(size.x, size.y);
    // Resize announces only a size that differs, so a stored size that already fits would leave
    // the collider unfitted.
    if (_autoResizeCollider) {
        ResizeCollider();
    }
}

void UIWidget::OnDisable() {
    RemoveFromPanel();
}

void UIWidget::OnParentChanged() {
    UIRect::OnParentChanged();
    // Release puts a running widget back on the waiting list, so it joins the panel above its new
    // parent.
    RemoveFromPanel();
}

void UIWidget::OnPause(bool paused) {
    if (!paused) {
        MarkAsChanged();
    }
}

void UIWidget::OnFieldAnimated() {
    UIRect::OnFieldAnimated();
    // An animation writes the fields directly, so depth may have changed without SetDepth.
    ++_depthVersion;
    _width = std::clamp(_width, 0, kMaxSize);
    _height = std::clamp(_height, 0, kMaxSize);
    MarkAsChanged();
    OnResized();
    UIBatcher::Reorder(*this);
}

int UIWidget::Width() const {
    Settle();
    return _width;
}

int UIWidget::Height() const {
    Settle();
    return _height;
}

Vector2 UIWidget::LocalSize() const {
    Settle();
    return Vector2(_width, _height);
}

void UIWidget::SetWidth(int width) {
    // WithAspect will work the width out from the height, so the height is derived first: width
    // 300 at ratio 2 gives height 150, which gives 300 back.
    const bool leads = _aspectMode == AspectMode::BasedOnHeight && _aspectRatio > 0;
    SetSize(width, leads ? Math::RoundToInt(width / double{_aspectRatio}) : _height);
}

void UIWidget::SetHeight(int height) {
    const bool leads = _aspectMode == AspectMode::BasedOnWidth && _aspectRatio > 0;
    SetSize(leads ? Math::RoundToInt(height * double{_aspectRatio}) : _width, height);
}

void UIWidget::SetSize(int width, int height) {
    const glm::ivec2 size = WithAspect({width, height});
    // Taken before Resize overwrites the old size. The pivot splits the growth: 40 more units at a
    // share of 0.5 move the edges by -20 and +20.
    const Vector2 growth = Vector2(size) - Vector2(_width, _height);
    const Vector2 pivot = PivotShare(_pivot);
    ShiftAnchors(UIEdges::Between(-growth * pivot, growth * (1.0f - pivot)));
    Resize(size.x, size.y);
}

void UIWidget::SetAspect(AspectMode mode, float widthOverHeight) {
    _aspectMode = mode;
    _aspectRatio = widthOverHeight;
    SetSize(_width, _height);
}

glm::ivec2 UIWidget::WithAspect(glm::ivec2 size) const {
    if (_aspectMode == AspectMode::BasedOnWidth && _aspectRatio > 0) {
        // Width 200 at ratio 1.6 gives height 125. A ratio of 0 or less leaves the height alone,
        // which avoids dividing by zero.
        size.y = Math::RoundToInt(size.x / double{_aspectRatio});
    } else if (_aspectMode == AspectMode::BasedOnHeight) {
        size.x = Math::RoundToInt(size.y * double{_aspectRatio});
    }
    return glm::clamp(size, 0, kMaxSize);
}

void UIWidget::Resize(int width, int height) {
    const bool widthChanged = Change(_width, std::clamp(width, 0, kMaxSize));
    const bool heightChanged = Change(_height, std::clamp(height, 0, kMaxSize));
    if (widthChanged || heightChanged) {
        AnnounceResize();
    }
}

void UIWidget::AnnounceResize() {
    // Listeners come last, so they find the collider already fitted.
    OnResized();
    if (_autoResizeCollider) {
        ResizeCollider();
    }
    resized.Emit();
}

void UIWidget::MakePixelPerfect() {
    SceneObject& object = Owner();
    const Vector3 scale = object.LocalScale();
    object.SetLocalPosition(Math::RoundEven(object.LocalPosition()));
    // Keeps a mirrored axis mirrored: a scale of -0.4 becomes -1.
    object.SetLocalScale({Math::Sign(scale.x), Math::Sign(scale.y), 1});
}

void UIWidget::SetPivot(UIPivot pivot) {
    if (pivot == _pivot) {
        return;
    }
    SceneObject& object = Owner();
    // Must be read before SetRawPivot moves the edges. A width of 100 going from share 0.5 to 0
    // steps by -50, which scale and rotation turn into the parent's space.
    const Vector3 step(LocalEdges().PointAt(PivotShare(pivot)), 0);
    object.SetLocalPosition(object.LocalPosition() +
                            object.LocalRotation() * (step * object.LocalScale()));
    SetRawPivot(pivot);
}

void UIWidget::SetRawPivot(UIPivot pivot) {
    if (Change(_pivot, pivot)) {
        AnnounceResize();
    }
}

void UIWidget::SetDepth(int depth) {
    if (std::exchange(_depth, depth) != depth) {
        ++_depthVersion;
        UIBatcher::Reorder(*this);
    }
}

void UIWidget::SetColor(const Color& color) {
    // The old alpha is kept in this comparison, so that a pure fade asks for no refill.
    Change(_color, color.WithAlpha(_color.a));
    SetAlpha(color.a);
}

void UIWidget::SetAlpha(float alpha) {
    if (std::exchange(_color.a, alpha) != alpha) {
        InvalidateFinalAlphas();
    }
}

UIEdges UIWidget::LocalEdges() const {
    const Vector2 size = LocalSize();
    const Vector2 corner = -size * PivotShare(_pivot);
    return UIEdges::Between(corner, corner + size);
}

Vector3 UIWidget::WorldCenter() const {
    return Owner().PointToWorld(Vector3(LocalEdges().Center(), 0));
}

void UIWidget::SetDrawRegion(const UIEdges& region) {
    Change(_drawRegion, region);
}

UIEdges UIWidget::DrawnEdges() const {
    return LocalEdges().Part(_drawRegion.Min(), _drawRegion.Max());
}

void UIWidget::ResizeCollider() {
    if (BoxCollider* box = Owner().Get<BoxCollider>()) {
        const UIEdges edges = LocalEdges();
        box->SetCenter(Vector3(edges.Center(), 0));
        // A 20 by 20 widget with a touch size of 44 by 44 gets a 44 by 44 box around the same
        // centre.
        const Vector2 size = glm::max(Vector2(edges.Width(), edges.Height()), _touchSize);
        box->SetSize({size.x, size.y, box->Size().z});
    }
}

void UIWidget::OnAnchor() {
    const Vector3 position = Owner().LocalPosition();
    const UIEdges wanted = ApplyAnchors(LocalEdges().Moved(Vector2(position)));
    const glm::ivec2 anchored{Math::RoundToInt(wanted.Width()), Math::RoundToInt(wanted.Height())};
    // On an axis that follows its content, the stored size wins over the anchored one.
    const glm::ivec2 size = WithAspect(glm::mix(anchored, {_width, _height}, FollowsContent()));
    const Vector3 pivot(wanted.PointAt(PivotShare(_pivot)), position.z);
    if (Math::Distance(pivot, position) > kAnchorTolerance) {
        Owner().SetLocalPosition(pivot);
    }
    // Not SetSize, which would shift the anchors that have just been applied.
    Resize(size.x, size.y);
}

bool UIWidget::IsVisible() const {
    return IsRunning() && FinalAlpha() > kLeastVisibleAlpha;
}

UIPanel* UIWidget::Panel() const {
    // A widget still waiting for its seat has no joined panel, so the tree is searched instead.
    if (UIPanel* joined = _batch.panel.Get()) {
        return joined;
    }
    return IsRunning() ? UIPanel::Find(Owner()) : nullptr;
}

void UIWidget::RemoveFromPanel() {
    UIBatcher::Release(*this);
}

void UIWidget::SetModelGameObject(SceneObject*) {
    throw Error("{} has no modelGameObject setter", Class().Name());
}

bool UIWidget::IsLayerChanglable() const {
    throw Error("{} has no IsLayerChanglable getter", Class().Name());
}

} // namespace Vesk
