/*
 * Gives widgets and panels their shared behaviour: finding the rectangle above, inheriting its
 * alpha and tying edges to anchors. Parent and alpha answers are cached in each rectangle and
 * checked against file-wide stamps, so raising a stamp makes them all stale at once. Rectangles
 * that want anchoring wait in a shared queue, which UpdateAllAnchors walks. FollowAnchors first
 * settles the queued rectangles that one depends on, then calls its OnAnchor, for which
 * ApplyAnchors works out the anchored edges.
 */
#include "platform/widgets/core/UIRect.h"

#include "platform/scene/Declare.h"
#include "platform/scene/RelativePose.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIRoot.h"
#include "platform/widgets/core/UIWidget.h"

namespace Vesk {
namespace {

using Edge = UIRect::Edge;

constexpr Edge kEdges[] = {Edge::Left, Edge::Bottom, Edge::Right, Edge::Top};

// Cached answers are good while their stamp is the present one.
std::uint64_t treeStamp = 1;
std::uint64_t alphaStamp = 1;
std::uint64_t anchorPass = 0;

std::vector<Ref<UIRect>> anchorQueue;

// Inherited alpha runs along the parent chain, so a change in the tree makes both caches stale.
void NoteTreeChange() {
    ++treeStamp;
    ++alphaStamp;
}

// The array follows the declaration order of Edge, as does the one in AnchorMember. Reordering the
// enum means reordering both.
float ValueOf(const UIEdges& edges, Edge edge) {
    return std::array{edges.left, edges.bottom, edges.right, edges.top}[static_cast<int>(edge)];
}

// The widget comes first because FindParentRect treats a panel as lying above a widget on the same
// object.
UIRect* InnermostRectOn(const SceneObject& object) {
    UIRect* widget = object.Get<UIWidget>();
    return widget ? widget : object.Get<UIRect>();
}

// So that a file need name the layer only once for its interface to be seen and clicked.
void InheritLayer(SceneObject& object) {
    for (const SceneObject* above = object.Parent(); above && object.Layer() == HLayerMask::Default;
         above = above->Parent()) {
        // Taking a layer other than Default ends the loop. A rectangle that is itself on Default
        // changes nothing, and the climb goes on.
        if (above->Get<UIRect>()) {
            object.SetLayer(above->Layer());
        }
    }
}

// One axis: its low and high ends, and where anchors want them.
Vector2 Stretch(Vector2 ends, std::optional<float> low, std::optional<float> high) {
    // Ends 10 and 30 with just a low anchor at 50 become 50 and 70; with just a high one at 100
    // they become 80 and 100. Two anchors set both ends and the old length is dropped.
    const float length = ends.y - ends.x;
    if (low) {
        return {*low, high.value_or(*low + length)};
    }
    return high ? Vector2{*high - length, *high} : ends;
}

} // namespace

VESK_COMPONENT(UIRect, Component);

void UIEdgeAnchor::Describe(Fields<UIEdgeAnchor>& fields) {
    fields.Add("target", &UIEdgeAnchor::target);
    fields.Add("relative", &UIEdgeAnchor::relative);
    fields.Add("absolute", &UIEdgeAnchor::absolute);
}

void UIRect::Describe(Fields<UIRect>& fields) {
    fields.Add("leftAnchor", &UIRect::_leftAnchor);
    fields.Add("bottomAnchor", &UIRect::_bottomAnchor);
    fields.Add("rightAnchor", &UIRect::_rightAnchor);
    fields.Add("topAnchor", &UIRect::_topAnchor);
    fields.Add("updateAnchors", &UIRect::_anchorUpdate);
}

void UIRect::OnCreate() {
    NoteTreeChange();
}

void UIRect::OnEnable() {
    NoteTreeChange();
    InheritLayer(Owner());
    QueueForAnchoring();
}

// So that whatever starts after it can rely on its size.
void UIRect::OnStart() {
    if (IsAnchored()) {
        UpdateAnchors();
    }
}

void UIRect::OnDestroy() {
    NoteTreeChange();
}

void UIRect::OnParentChanged() {
    NoteTreeChange();
    InheritLayer(Owner());
    QueueForAnchoring();
}

void UIRect::InvalidateFinalAlphas() {
    ++alphaStamp;
}

float UIRect::FinalAlpha() const {
    // Outside the running state the cached value is not used, and each call works it out again. An
    // alpha of 0.5 below a final alpha of 0.8 gives 0.4.
    if (_finalAlphaStamp != alphaStamp || !IsRunning()) {
        const UIRect* parent = ParentRect();
        _finalAlpha = Math::Clamp01(Alpha()) * (parent ? parent->FinalAlpha() : 1);
        _finalAlphaStamp = alphaStamp;
    }
    return _finalAlpha;
}

UIRect* UIRect::ParentRect() const {
    if (_parentRectStamp != treeStamp || !IsRunning()) {
        _parentRect = FindParentRect();
        _parentRectStamp = treeStamp;
    }
    return _parentRect.Get();
}

UIRect* UIRect::FindParentRect() const {
    // A panel skips this step, or it would find itself as its own parent and FinalAlpha would
    // recurse without end.
    if (UIPanel* panel = Owner().Get<UIPanel>(); panel && !dynamic_cast<const UIPanel*>(this)) {
        return panel;
    }
    for (const SceneObject* above = Owner().Parent(); above; above = above->Parent()) {
        if (UIRect* rect = InnermostRectOn(*above)) {
            return rect;
        }
    }
    return nullptr;
}

UIRoot* UIRect::Root() const {
    return Owner().GetInParents<UIRoot>();
}

UICorners UIRect::LocalCorners() const {
    return CornersOf(LocalEdges());
}

UICorners UIRect::WorldCorners() const {
    UICorners corners = LocalCorners();
    for (Vector3& corner : corners) {
        corner = Owner().PointToWorld(corner);
    }
    return corners;
}

UIEdges UIRect::EdgesIn(const SceneObject* space) const {
    return UIEdges::Around(BoundsIn(space));
}

Bounds UIRect::BoundsIn(const SceneObject* space) const {
    UICorners corners = LocalCorners();
    const Matrix4 toSpace = RelativePose(Owner(), space);
    // Corners are moved one by one and boxed afterwards, so a rotated rectangle gets a larger
    // upright box: a square of side 100 turned by 45 degrees measures about 141.
    for (Vector3& corner : corners) {
        corner = Math::TransformPoint(toSpace, corner);
    }
    return Bounds::FromPoints(corners);
}

std::optional<UIEdgeAnchor> UIRect::*UIRect::AnchorMember(Edge edge) {
    return std::array{&UIRect::_leftAnchor, &UIRect::_bottomAnchor, &UIRect::_rightAnchor,
                      &UIRect::_topAnchor}[static_cast<int>(edge)];
}

bool UIRect::IsAnchored() const {
    return _leftAnchor || _bottomAnchor || _rightAnchor || _topAnchor;
}

const std::optional<UIEdgeAnchor>& UIRect::Anchor(Edge edge) const {
    return this->*AnchorMember(edge);
}

void UIRect::SetAnchor(Edge edge, std::optional<UIEdgeAnchor> anchor) {
    this->*AnchorMember(edge) = anchor;
    // Removing the last anchor queues nothing; an entry already waiting is dropped at the end of
    // the next UpdateAllAnchors.
    QueueForAnchoring();
}

void UIRect::AnchorTo(SceneObject* target, const UIEdges& offsets) {
    for (const Edge edge : kEdges) {
        // The shares 0, 0, 1, 1 pick the target's left, bottom, right and top, so offsets of 5, 5,
        // -5, -5 leave a margin of 5 inside it.
        const UIEdgeAnchor anchor{target, ValueOf({0, 0, 1, 1}, edge), ValueOf(offsets, edge)};
        SetAnchor(edge, target ? std::optional(anchor) : std::nullopt);
    }
}

void UIRect::SetAnchorUpdate(AnchorUpdate when) {
    _anchorUpdate = when;
    QueueForAnchoring();
}

void UIRect::ShiftAnchors(const UIEdges& offsets) {
    for (const Edge edge : kEdges) {
        if (std::optional<UIEdgeAnchor>& anchor = this->*AnchorMember(edge)) {
            anchor->absolute += ValueOf(offsets, edge);
        }
    }
}

void UIRect::MoveBy(Vector2 offset) {
    // An offset that is infinite or not a number is dropped before it can spoil the position or
    // accumulate in the anchors.
    if (Math::IsFinite(offset)) {
        Owner().SetLocalPosition(Owner().LocalPosition() + Vector3(offset, 0));
        // Without this shift the next anchor step would pull the object back to where it was.
        ShiftAnchors(UIEdges::Between(offset, offset));
    }
}

void UIRect::QueueForAnchoring() {
    // The exchange stands last so that the flag goes up only when an entry is really added. It
    // keeps a rectangle from being queued twice.
    if (IsAnchored() && IsRunning() && !std::exchange(_queuedForAnchoring, true)) {
        anchorQueue.emplace_back(this);
    }
}

void UIRect::UpdateAnchors() {
    FollowAnchors(++anchorPass);
}

void UIRect::UpdateAllAnchors() {
    const std::uint64_t pass = ++anchorPass;
    // Indexing, with the size read anew each time, lets an anchor step append to the queue: growth
    // would invalidate iterators, and the newcomers are still handled in this pass.
    for (std::size_t i = 0; i < anchorQueue.size(); ++i) {
        if (UIRect* rect = anchorQueue[i].Get(); rect && rect->IsRunning()) {
            rect->Contain([&] { rect->FollowAnchors(pass); });
        }
    }
    std::erase_if(anchorQueue, [](const Ref<UIRect>& rect) {
        if (!rect) {
            return true;
        }
        // The flag is rewritten to match whether the entry stays. A rectangle set to OnEnable thus
        // leaves after one pass and can be queued again later.
        rect->_queuedForAnchoring = rect->IsRunning() && rect->IsAnchored() &&
                                    rect->_anchorUpdate == AnchorUpdate::OnUpdate;
        return !rect->_queuedForAnchoring;
    });
}

// Marking the pass first ends a circle of anchors.
void UIRect::FollowAnchors(std::uint64_t pass) {
    if (std::exchange(_anchoredInPass, pass) == pass) {
        return;
    }
    const auto settle = [pass](UIRect* other) {
        // A rectangle outside the queue counts as placed, and the search for dependencies stops
        // there.
        if (other && other->_queuedForAnchoring) {
            other->FollowAnchors(pass);
        }
    };
    // The parent goes first even when no anchor names it: anchors without a target measure from
    // it.
    settle(ParentRect());
    for (const Edge edge : kEdges) {
        if (const auto& anchor = Anchor(edge); anchor && anchor->target) {
            settle(InnermostRectOn(*anchor->target));
        }
    }
    if (IsAnchored()) {
        OnAnchor();
    }
}

// None without an anchor, and once its target is gone.
std::optional<float> UIRect::AnchorPosition(Edge edge) const {
    const std::optional<UIEdgeAnchor>& anchor = Anchor(edge);
    if (!anchor) {
        return std::nullopt;
    }
    const SceneObject* space = Owner().Parent();
    const SceneObject* target = anchor->target.Get();
    // Tells an anchor that never named a target, which falls back to the parent rectangle, from
    // one whose target is gone, which yields no position.
    const bool namesTarget = anchor->target.GetHandle() != Handle{};
    const UIRect* rect = target ? InnermostRectOn(*target) : namesTarget ? nullptr : ParentRect();
    if (!rect && !target) {
        return std::nullopt;
    }
    // With a rectangle, relative 0.5 across edges 0 and 200 plus absolute 10 gives 110. A target
    // without one offers its origin, the matrix's translation column, and relative plays no part.
    const Vector2 point = rect ? rect->EdgesIn(space).PointAt(Vector2(anchor->relative))
                               : Vector2(RelativePose(*target, space)[3]);
    return (edge == Edge::Left || edge == Edge::Right ? point.x : point.y) + anchor->absolute;
}

UIEdges UIRect::ApplyAnchors(const UIEdges& edges) const {
    const Vector2 x =
        Stretch({edges.left, edges.right}, AnchorPosition(Edge::Left), AnchorPosition(Edge::Right));
    const Vector2 y =
        Stretch({edges.bottom, edges.top}, AnchorPosition(Edge::Bottom), AnchorPosition(Edge::Top));
    return {x.x, y.x, x.y, y.y};
}

} // namespace Vesk
