#pragma once

#include "platform/widgets/drawing/UIDrawCall.h"

#include <memory>
#include <span>
#include <vector>

namespace Vesk {

class UIPanel;

// Keeps one panel's widgets in depth order and groups them into draw calls. A change to a widget
// refills its draw call; only a change of order, surface or visibility regroups.
class UIBatcher {
public:
    explicit UIBatcher(UIPanel& panel) : _panel(panel) {}

    // Has a running widget join its panel at the next update.
    static void Enlist(UIWidget& widget);
    // Takes a widget out of its panel, and enlists it again if it is still running.
    static void Release(UIWidget& widget);
    static void Reorder(UIWidget& widget);
    static void SeatWaitingWidgets();

    // Brings the visible widgets' geometry up to date; false when it all was.
    bool FillWidgets();
    void UpdateDrawCalls();
    std::span<const std::unique_ptr<UIDrawCall>> DrawCalls() const;

    // Draws nothing until the next update.
    void Hide();
    // Lets go of all widgets and draw calls.
    void Close();

private:
    // Far enough for a few widgets' worth of work to hide a wait for memory.
    static constexpr std::size_t kWidgetsAhead = 8;

    void PrefetchWidget(std::size_t slot) const;
    void PrefetchPose(std::size_t slot) const;
    void Add(UIWidget& widget);
    void Fill(UIWidget& widget);
    bool IsPoseInPanelStale(UIWidget& widget) const;
    Matrix4 PoseInPanel(const UIWidget& widget) const;
    void Track(UIWidget& widget);
    void CloseHoles();
    void Regroup();
    void EndGroup();
    UIDrawCall& NextDrawCall();

    UIPanel& _panel;
    std::vector<UIWidget*> _widgets; // with holes where some have left
    std::size_t _holeCount = 0;
    std::vector<std::unique_ptr<UIDrawCall>> _calls; // those past the count are spare
    std::size_t _callCount = 0;
    bool _needsRegroup = false;
    std::vector<UIWidget*> _group; // the neighbours found so far for the next draw call
};

} // namespace Vesk
