/*
 * Runs the drawing of all panels and works out the region that each one shows. UpdateAll updates
 * roots and anchors, seats waiting widgets, sorts the running panels, fills widgets in passes and
 * then places each panel's draw calls in render queues. The queue number and the layer barrier
 * carry over from one panel to the next, so the sorted order matters. View size, edges, visibility
 * and constraints rest on FinalClipRegion, which is in the panel's own space.
 */
#include "platform/widgets/core/UIPanel.h"

#include "platform/base/Screen.h"
#include "platform/render/textures/Texture.h"
#include "platform/scene/Declare.h"
#include "platform/scene/RelativePose.h"
#include "platform/widgets/core/UIRoot.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/drawing/UIBatcher.h"

namespace Vesk {
namespace {

constexpr int kFirstQueue = 3000;
constexpr int kLayerAboveModels = HLayerMask::ActorEffect;
// A fill can outdate other widgets: a label its companion, a full glyph texture every label.
constexpr int kMaxFillPasses = 4;
constexpr float kRegionTolerance = 0.01f;

std::vector<UIPanel*> runningPanels;
std::uint64_t panelsCreated = 0;

// How far a span must move to lie inside the view, or to cover it when it is the longer.
float ConstrainSpan(float low, float high, float viewLow, float viewHigh) {
    // In a view from 0 to 100, a span from 80 to 120 has the distances -80 and -20, so it moves by
    // -20. A longer one from -10 to 150 has 10 and -50; 0 lies between them, so it stays.
    const float toLowEnd = viewLow - low;
    const float toHighEnd = viewHigh - high;
    return Math::Clamp(0.0f, std::min(toLowEnd, toHighEnd), std::max(toLowEnd, toHighEnd));
}

int QueueAfter(int start, std::size_t count) {
    // Added as doubles because a start near the largest int would overflow an int sum.
    return Math::ToInt(static_cast<double>(start) + static_cast<double>(count));
}

} // namespace

VESK_COMPONENT(UIPanel, UIRect);

void UIPanel::Describe(Fields<UIPanel>& fields) {
    fields.Add("depth", &UIPanel::_depth);
    fields.Add("alpha", &UIPanel::_alpha);
    fields.Add("clipping", &UIPanel::_clipping);
    fields.Add("clipRegion", &UIPanel::_clipRegion);
    fields.Add("clipOffset", &UIPanel::_clipOffset);
    fields.Add("clipSoftness", &UIPanel::_clipSoftness);
    fields.Add("clipTexture", &UIPanel::_clipTexture);
    fields.Add("renderQueue", &UIPanel::_queueMode);
    fields.Add("startingRenderQueue", &UIPanel::_startingRenderQueue);
    fields.Add("sortingOrder", &UIPanel::_sortingOrder);
}

UIPanel::UIPanel() : _batcher(std::make_unique<UIBatcher>(*this)) {}

UIPanel::~UIPanel() = default;

void UIPanel::OnCreate() {
    UIRect::OnCreate();
    _creationOrder = ++panelsCreated;
    // Widgets below may belong to a panel further up so far.
    for (UIWidget* widget : Owner().GetAllInTree<UIWidget>()) {
        widget->RemoveFromPanel();
    }
}

void UIPanel::OnEnable() {
    UIRect::OnEnable();
    runningPanels.push_back(this);
}

void UIPanel::OnDisable() {
    std::erase(runningPanels, this);
    // Later updates no longer reach a panel that is off the list, so its draw calls have to be
    // hidden here.
    _batcher->Hide();
}

void UIPanel::OnDestroy() {
    UIRect::OnDestroy();
    _batcher->Close();
}

void UIPanel::OnParentChanged() {
    UIRect::OnParentChanged();
    // With _standsIn set, the panel lasts only until another panel stands above it.
    if (_standsIn && ParentPanel()) {
        DestroyNow();
    }
}

void UIPanel::UpdateAll() {
    UIRoot::UpdateAll();
    UpdateAllAnchors();
    UIBatcher::SeatWaitingWidgets();

    // A copy, since fills and models' hooks may enable and disable panels.
    static std::vector<UIPanel*> panels;
    std::ranges::sort(runningPanels, {}, [](const UIPanel* panel) {
        // Creation order settles equal depths, so that their drawing order does not change from
        // frame to frame.
        return std::pair(panel->_depth, panel->_creationOrder);
    });
    panels = runningPanels;

    bool filled = true;
    for (int pass = 0; filled && pass < kMaxFillPasses; ++pass) {
        filled = false;
        for (UIPanel* panel : panels) {
            // The |= does not short-circuit, so each panel is filled in each pass, even after
            // another has reported a change. A pass without changes ends the loop early.
            filled |= panel->_batcher->FillWidgets();
        }
    }

    // Cleared once a frame and not per panel, because a model in one panel also affects the panels
    // drawn after it.
    s_layBarrier = false;
    int freeQueue = kFirstQueue;
    for (UIPanel* panel : panels) {
        panel->Contain([&] {
            panel->_batcher->UpdateDrawCalls();
            freeQueue = panel->PlaceDrawCalls(freeQueue);
        });
    }
}

// Returns the first queue free for the next panel. Starting at 3000, an automatic panel with 3
// calls takes 3000 to 3002 and returns 3003. An explicit one puts all its calls in its starting
// queue and claims just that one.
int UIPanel::PlaceDrawCalls(int freeQueue) {
    if (_queueMode == QueueMode::Automatic) {
        _startingRenderQueue = freeQueue;
    }
    if (DrawCalls().empty()) {
        return freeQueue;
    }
    const UIClipping clipping = UIClipping::Of(*this);
    const bool oneQueue = _queueMode == QueueMode::Explicit;
    for (std::size_t i = 0; i < DrawCalls().size(); ++i) {
        UIDrawCall& call = *DrawCalls()[i];
        call.Place(Owner(), clipping, _sortingOrder);
        call.SetRenderQueue(QueueAfter(_startingRenderQueue, oneQueue ? 0 : i));
        AssignLayer(call);
    }
    // The maximum keeps a panel with a low start of its own from pulling later panels back into
    // queues already taken.
    return std::max(freeQueue, QueueAfter(_startingRenderQueue, oneQueue ? 1 : DrawCalls().size()));
}

void UIPanel::AssignLayer(UIDrawCall& call) const {
    if (Owner().Layer() != HLayerMask::UI) {
        call.SetLayer(Owner().Layer());
        return;
    }
    UIParticleData* model = call.ParticleData();
    if (model && !model->IsLayerChanglable()) {
        // This model keeps its layer, and from here on the frame's other calls on the UI layer
        // move to kLayerAboveModels.
        s_layBarrier = true;
        return;
    }
    const int layer = s_layBarrier ? kLayerAboveModels : HLayerMask::UI;
    call.SetLayer(layer);
    if (model) {
        model->SetLayer(layer);
    }
}

std::span<const std::unique_ptr<UIDrawCall>> UIPanel::DrawCalls() const {
    return _batcher->DrawCalls();
}

int UIPanel::NextUnusedDepth() {
    if (runningPanels.empty()) {
        return 0;
    }
    // The 1.0 makes this a double sum, so the largest int depth does not overflow before the
    // conversion.
    return Math::ToInt(1.0 + std::ranges::max(runningPanels, {}, &UIPanel::Depth)->_depth);
}

UIPanel* UIPanel::Find(const SceneObject& object) {
    return object.GetInParents<UIPanel>();
}

UIPanel* UIPanel::ParentPanel() const {
    return Owner().Parent() ? Find(*Owner().Parent()) : nullptr;
}

void UIPanel::SetAlpha(float alpha) {
    alpha = Math::Clamp01(alpha);
    // The new alpha is stored before the comparison, so it is in place when the final alphas are
    // invalidated, and an equal one costs nothing more.
    if (std::exchange(_alpha, alpha) != alpha) {
        InvalidateFinalAlphas();
    }
}

void UIPanel::SetRenderQueue(QueueMode mode, int start) {
    _queueMode = mode;
    _startingRenderQueue = start;
}

void UIPanel::SetBaseClipRegion(const Vector4& region) {
    // A region with a NaN or an infinity is dropped and the old one stays. Setting an equal region
    // emits nothing.
    if (Math::IsFinite(region) && std::exchange(_clipRegion, region) != region) {
        clipMoved.Emit();
    }
}

void UIPanel::SetClipOffset(Vector2 offset) {
    if (Math::IsFinite(offset) && std::exchange(_clipOffset, offset) != offset) {
        clipMoved.Emit();
    }
}

Vector4 UIPanel::FinalClipRegion() const {
    if (_clipping != Clipping::None) {
        // x and y hold the centre, z and w the size, so the offset moves the region without
        // resizing it.
        return _clipRegion + Vector4(_clipOffset, 0, 0);
    }
    const UIEdges screen = ScreenEdges();
    return {screen.Center(), screen.Width(), screen.Height()};
}

Vector2 UIPanel::ViewSize() const {
    const Vector4 region = FinalClipRegion();
    return {region.z, region.w};
}

UIEdges UIPanel::LocalEdges() const {
    const Vector4 region = FinalClipRegion();
    return UIEdges::Centered(Vector2(region), {region.z, region.w});
}

UIEdges UIPanel::ScreenEdges() const {
    const UIRoot* root = Root();
    if (!root) {
        return UIEdges::Centered({0, 0}, Vector2(Screen::Width(), Screen::Height()));
    }
    const Bounds screen = Bounds::FromSize(Math::kZero, Vector3(root->ActiveSize(), 0));
    // The root's area is centred on the root, so it has to be brought into this panel's space
    // before it can serve as local edges.
    return UIEdges::Around(screen.Transformed(RelativePose(root->Owner(), &Owner())));
}

// The region is anchored rather than the object, which scrolling moves.
void UIPanel::OnAnchor() {
    if (_clipping == Clipping::None) {
        return;
    }
    const Vector2 position(Owner().LocalPosition());
    // Anchors work in the parent's space, so the edges are moved there and the result is moved
    // back below. With the panel at 30 and a clip offset of -30, a region centred on 0 gives 0 -
    // 30 + 30 = 0, so scrolling leaves it alone.
    const UIEdges wanted = ApplyAnchors(LocalEdges().Moved(position));
    const Vector4 region{wanted.Center() - position - _clipOffset, std::max(wanted.Width(), 0.0f),
                         std::max(wanted.Height(), 0.0f)};
    // Without a tolerance, rounding differences could emit clipMoved again and again.
    if (glm::distance(region, _clipRegion) > kRegionTolerance) {
        SetBaseClipRegion(region);
    }
}

bool UIPanel::IsVisible(const Vector3& worldPoint) const {
    for (const UIPanel* panel = this; panel; panel = panel->ParentPanel()) {
        // Each panel tests the point in its own space. One that does not clip is passed over, but
        // those above it still count.
        if (panel->Clips() &&
            !panel->LocalEdges().Contains(Vector2(panel->Owner().PointToLocal(worldPoint)))) {
            return false;
        }
    }
    return true;
}

Vector2 UIPanel::ConstrainOffset(const Bounds& content) const {
    // Soft edges shrink the view on all four sides, so constrained content stops short of the
    // softened border.
    const Vector2 softness = _clipping == Clipping::SoftClip ? _clipSoftness : Vector2{0, 0};
    const Vector2 low = LocalEdges().Min() + softness;
    const Vector2 high = LocalEdges().Max() - softness;
    return {ConstrainSpan(content.Min().x, content.Max().x, low.x, high.x),
            ConstrainSpan(content.Min().y, content.Max().y, low.y, high.y)};
}

bool UIPanel::ConstrainToBounds(SceneObject& target) const {
    const Vector2 offset = ConstrainOffset(UITools::RelativeBounds(Owner(), target));
    // A remainder this small counts as in place, so callers are not told of a move that cannot be
    // seen.
    if (Math::Length(offset) <= kRegionTolerance) {
        return false;
    }
    // The offset is in this panel's space but a local position is in the parent's. It is converted
    // as a vector, since a point would also pick up the distance between the two origins.
    const Vector3 step =
        Math::TransformVector(RelativePose(Owner(), target.Parent()), Vector3(offset, 0));
    target.SetLocalPosition(target.LocalPosition() + step);
    return true;
}

std::optional<UICorners> UIPanel::getClipRect() const {
    const UIPanel* panel = this;
    // A panel that does not clip takes the region of the nearest one above it that does. An empty
    // result means that none of them clips.
    while (panel && !panel->Clips()) {
        panel = panel->ParentPanel();
    }
    if (!panel) {
        return std::nullopt;
    }
    // Only one level up is cut, whatever that panel clips; model views are laid out for this.
    const UIPanel* parent = panel->ParentPanel();
    return parent ? RectCross(panel->WorldCorners(), parent->WorldCorners())
                  : panel->WorldCorners();
}

UICorners UIPanel::RectCross(const UICorners& a, const UICorners& b) {
    // Corner 0 is the bottom left and 2 the top right, so both rectangles must be upright. Spans
    // of 0 to 10 and 6 to 20 cross at 6 to 10. Rectangles that merely touch count as apart and
    // give four corners at zero.
    const bool overlap = a[2].x > b[1].x && a[1].x < b[2].x && a[1].y > b[0].y && a[0].y < b[1].y;
    if (!overlap) {
        return CornersOf({});
    }
    return CornersOf(
        UIEdges::Between(Vector2(glm::max(a[0], b[0])), Vector2(glm::min(a[2], b[2]))));
}

} // namespace Vesk
