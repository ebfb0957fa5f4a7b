#include "platform/widgets/drawing/UIBatcher.h"

#include "platform/base/Prefetch.h"
#include "platform/scene/RelativePose.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIWidget.h"

namespace Vesk {
namespace {

std::vector<Ref<UIWidget>> waitingWidgets;
std::uint64_t widgetsJoined = 0;

bool ShowsModel(const UIWidget& widget) {
    return !widget.HasGeometry() && widget.modelGameObject();
}

bool IsDrawn(const UIWidget& widget) {
    return widget.IsVisible() && (widget.HasGeometry() || widget.modelGameObject());
}

} // namespace

// A crowd's widgets outgrow the cache, and each lies in memory of its own: asking for those a few
// places ahead lets their lines arrive together instead of one after another. A frame reads the
// first two lines of each, as of any component, and the two that hold its geometry's ends and what
// the panel knew of it.
void UIBatcher::PrefetchWidget(std::size_t slot) const {
    if (slot >= _widgets.size() || _widgets[slot] == nullptr) {
        return;
    }
    const UIWidget& widget = *_widgets[slot];
    Prefetch::ForReading(&widget);
    Prefetch::ForReading(reinterpret_cast<const std::byte*>(&widget) + Prefetch::kLine);
    Prefetch::ForReading(&widget._geometry);
    Prefetch::ForReading(&widget._batch);
}

// Tracking a widget reads where its object stands.
void UIBatcher::PrefetchPose(std::size_t slot) const {
    if (slot < _widgets.size() && _widgets[slot] != nullptr) {
        const SceneObject& object = _widgets[slot]->Owner();
        Prefetch::ForReading(&object);
        Prefetch::ForReading(object.LocalPoseAddress());
    }
}

void UIBatcher::Enlist(UIWidget& widget) {
    if (widget.IsRunning() && !std::exchange(widget._batch.waitsForPanel, true)) {
        waitingWidgets.emplace_back(&widget);
    }
}

void UIBatcher::Release(UIWidget& widget) {
    UIWidget::Batching& state = widget._batch;
    if (const UIPanel* panel = state.panel.Get()) {
        panel->_batcher->_widgets[state.slot] = nullptr;
        panel->_batcher->_needsRegroup |= state.drawCall != nullptr;
        ++panel->_batcher->_holeCount;
    }
    state.panel = nullptr;
    state.drawCall = nullptr;
    Enlist(widget);
}

void UIBatcher::Reorder(UIWidget& widget) {
    if (widget._batch.drawCall) {
        widget._batch.panel->_batcher->_needsRegroup = true;
    }
}

void UIBatcher::SeatWaitingWidgets() {
    // By index: a new panel releases the widgets below it, which adds to the list.
    for (std::size_t i = 0; i < waitingWidgets.size(); ++i) {
        UIWidget* widget = waitingWidgets[i].Get();
        if (!widget) {
            continue;
        }
        if (widget->IsRunning() && !widget->_batch.panel) {
            UIPanel* panel = UIPanel::Find(widget->Owner());
            if (!panel) {
                panel = &widget->Owner().Root().Add<UIPanel>();
                panel->_standsIn = true;
            }
            panel->_batcher->Add(*widget);
        }
        widget->_batch.waitsForPanel = false;
    }
    waitingWidgets.clear();
}

void UIBatcher::Add(UIWidget& widget) {
    if (_holeCount > _widgets.size() / 2) {
        CloseHoles();
    }
    widget._batch = {.panel = &_panel, .slot = _widgets.size(), .joinOrder = ++widgetsJoined};
    // A new parent takes the widget out of its panel, so this holds until it joins again.
    widget._batch.underPanel = widget.Owner().Parent() == &_panel.Owner();
    widget.MarkAsChanged();
    _widgets.push_back(&widget);
}

// Also sorts: by depth, and equals as they came.
void UIBatcher::CloseHoles() {
    std::erase(_widgets, nullptr);
    _holeCount = 0;
    std::ranges::sort(_widgets, {}, [](const UIWidget* widget) {
        return std::pair(widget->_depth, widget->_batch.joinOrder);
    });
    for (std::size_t slot = 0; slot < _widgets.size(); ++slot) {
        _widgets[slot]->_batch.slot = slot;
    }
}

bool UIBatcher::FillWidgets() {
    bool filled = false;
    for (std::size_t i = 0; i < _widgets.size() && _panel.IsRunning(); ++i) {
        PrefetchWidget(i + kWidgetsAhead);
        UIWidget* widget = _widgets[i];
        if (widget && (widget->_batch.needsFill || widget->IsGeometryStale()) &&
            widget->IsVisible()) {
            widget->Contain([&] { Fill(*widget); });
            filled = true;
        }
    }
    return filled;
}

void UIBatcher::Fill(UIWidget& widget) {
    widget.Settle();
    widget._batch.needsFill = false;
    widget._batch.outdated = true;
    widget._batch.refilled = true;
    widget._geometry.clear();
    widget.OnFill(widget._geometry);

    UISurface surface = widget.Surface();
    if (surface != widget._batch.surface) {
        widget._batch.surface = std::move(surface);
        Reorder(widget);
    }
}

void UIBatcher::UpdateDrawCalls() {
    if (!_panel.IsRunning()) {
        return;
    }
    for (std::size_t i = 0; i < _widgets.size(); ++i) {
        PrefetchPose(i + kWidgetsAhead);
        if (UIWidget* widget = _widgets[i]) {
            Track(*widget);
        }
    }
    if (std::exchange(_needsRegroup, false)) {
        Regroup();
    }
    for (const auto& call : DrawCalls()) {
        call->UpdateMesh();
    }
    // Last, because waking a model runs its hooks, which may change anything.
    for (std::size_t i = 0; i < _callCount; ++i) {
        _calls[i]->UpdateModel();
    }
}

// Moving the whole panel changes the version, but not the pose inside the panel. Right under the
// panel, the local pose is all that counts, and reading it costs less than bringing the world pose
// up to date: a crowd's head panels move every widget in every frame.
bool UIBatcher::IsPoseInPanelStale(UIWidget& widget) const {
    if (widget._batch.underPanel) {
        return true;
    }
    const std::uint32_t version = widget.Owner().PoseVersion();
    return std::exchange(widget._batch.poseVersion, version) != version;
}

// A widget right under its panel is placed without reading its object's first cache line to learn
// that it is one.
Matrix4 UIBatcher::PoseInPanel(const UIWidget& widget) const {
    const SceneObject& object = widget.Owner();
    return widget._batch.underPanel ? PoseInParent(object) : RelativePose(object, &_panel.Owner());
}

// Notes what has become of a widget since the last update.
void UIBatcher::Track(UIWidget& widget) {
    UIWidget::Batching& state = widget._batch;
    const bool drawn = IsDrawn(widget);
    _needsRegroup |= drawn != (state.drawCall != nullptr);
    if (!drawn) {
        return;
    }
    if (widget.HasGeometry()) {
        const float alpha = widget.FinalAlpha();
        state.outdated |= std::exchange(state.alpha, alpha) != alpha;
        if (IsPoseInPanelStale(widget)) {
            const Matrix4 pose = PoseInPanel(widget);
            const glm::mat3 toPanel{Vector3(pose[0]), Vector3(pose[1]), Vector3(pose[3])};
            state.outdated |= std::exchange(state.toPanel, toPanel) != toPanel;
        }
    }
    if (state.drawCall && state.outdated) {
        state.drawCall->MarkAsChanged();
        _needsRegroup |= ShowsModel(widget) != state.drawCall->ShowsModel();
    }
}

void UIBatcher::Regroup() {
    CloseHoles();
    _callCount = 0;
    for (UIWidget* widget : _widgets) {
        widget->_batch.drawCall = nullptr;
        if (!IsDrawn(*widget)) {
            continue;
        }
        if (ShowsModel(*widget)) {
            EndGroup();
            NextDrawCall().AssignModel(*widget);
            continue;
        }
        if (!_group.empty() && _group.back()->_batch.surface != widget->_batch.surface) {
            EndGroup();
        }
        _group.push_back(widget);
    }
    EndGroup();
    for (const auto& spare : std::span(_calls).subspan(_callCount)) {
        spare->Clear();
    }
}

void UIBatcher::EndGroup() {
    if (!_group.empty()) {
        NextDrawCall().Assign(_group);
        _group.clear();
    }
}

UIDrawCall& UIBatcher::NextDrawCall() {
    if (_callCount == _calls.size()) {
        _calls.push_back(std::make_unique<UIDrawCall>());
    }
    return *_calls[_callCount++];
}

std::span<const std::unique_ptr<UIDrawCall>> UIBatcher::DrawCalls() const {
    return std::span(_calls).first(_callCount);
}

void UIBatcher::Hide() {
    for (const auto& call : DrawCalls()) {
        call->Clear();
    }
    _callCount = 0;
    for (UIWidget* widget : _widgets) {
        if (widget) {
            widget->_batch.drawCall = nullptr;
        }
    }
}

void UIBatcher::Close() {
    for (UIWidget* widget : _widgets) {
        if (widget) {
            Release(*widget);
        }
    }
    for (const auto& call : _calls) {
        call->DestroyObject();
    }
}

} // namespace Vesk
