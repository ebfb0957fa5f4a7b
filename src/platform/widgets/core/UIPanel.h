#pragma once

#include "platform/base/Signal.h"
#include "platform/math/Bounds.h"
#include "platform/widgets/core/UIRect.h"

#include <memory>
#include <optional>
#include <span>

namespace Vesk {

class Texture;
class UIBatcher;
class UIDrawCall;

// Draws the widgets below it, down to the next panel. Panels draw in order of depth.
class UIPanel : public UIRect {
public:
    enum class Clipping { None = 0, SoftClip = 3, ConstrainOnly = 4, Mask = 10 };
    enum class QueueMode { Automatic, StartAt, Explicit };

    static void Describe(Fields<UIPanel>& fields);

    UIPanel();
    ~UIPanel() override;

    // The frame's interface step: anchors, geometry, draw calls, queues and layers.
    static void UpdateAll();
    // One above the depth of every enabled panel.
    static int NextUnusedDepth();
    // The nearest panel on the object or above it, enabled or not.
    static UIPanel* Find(const SceneObject& object);

    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override;
    UIPanel* ParentPanel() const;

    QueueMode GetQueueMode() const { return _queueMode; }
    int StartingRenderQueue() const { return _startingRenderQueue; }
    void SetRenderQueue(QueueMode mode, int start);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    Clipping GetClipping() const { return _clipping; }
    void SetClipping(Clipping clipping) { _clipping = clipping; }
    // Whether it hides what lies outside its clip region.
    bool Clips() const { return _clipping == Clipping::SoftClip || _clipping == Clipping::Mask; }
    // Regions are (centre x, centre y, width, height) in the panel's space.
    const Vector4& BaseClipRegion() const { return _clipRegion; }
    void SetBaseClipRegion(const Vector4& region);
    // The base region moved by the offset; the screen when clipping is None.
    Vector4 FinalClipRegion() const;
    Vector2 ViewSize() const;
    Vector2 ClipOffset() const { return _clipOffset; }
    void SetClipOffset(Vector2 offset);
    Vector2 ClipSoftness() const { return _clipSoftness; }
    void SetClipSoftness(Vector2 softness) { _clipSoftness = softness; }
    const std::shared_ptr<Texture>& ClipTexture() const { return _clipTexture; }
    void SetClipTexture(std::shared_ptr<Texture> mask) { _clipTexture = std::move(mask); }
    UIEdges LocalEdges() const override;

    // Whether the point survives this panel's clipping and that of the panels above.
    bool IsVisible(const Vector3& worldPoint) const;
    // How far content with these local bounds must move to lie inside the clip region, or, when it
    // is the larger, to cover it. The soft edge does not count as inside.
    Vector2 ConstrainOffset(const Bounds& content) const;
    // Moves the target at once by that offset for its widgets; false when they were inside.
    bool ConstrainToBounds(SceneObject& target) const;

    // The world corners of the nearest clipping panel from here up, cut by its parent panel alone.
    std::optional<UICorners> getClipRect() const;
    // The overlap of two rectangles at z = 0; all zero when it has no area.
    static UICorners RectCross(const UICorners& a, const UICorners& b);

    // As of the last update, in drawing order.
    std::span<const std::unique_ptr<UIDrawCall>> DrawCalls() const;

    // Raised when the clip region or its offset has changed.
    Signal<> clipMoved;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;
    void OnAnchor() override;

private:
    friend class UIBatcher;

    UIEdges ScreenEdges() const;
    // Gives the draw calls their pose, clipping, queue and layer. Returns the next free queue.
    int PlaceDrawCalls(int freeQueue);
    void AssignLayer(UIDrawCall& call) const;

    // Up from the frame's first model that keeps its own layer: what follows moves to another.
    static inline bool s_layBarrier = false;

    int _depth = 0;
    float _alpha = 1;
    Clipping _clipping = Clipping::None;
    Vector4 _clipRegion{0, 0, 300, 200};
    Vector2 _clipOffset{0, 0};
    Vector2 _clipSoftness{4, 4};
    std::shared_ptr<Texture> _clipTexture;
    QueueMode _queueMode = QueueMode::Automatic;
    int _startingRenderQueue = 3000;
    int _sortingOrder = 0;
    bool _standsIn = false; // made for widgets that had none, and gone once they get a real one
    std::uint64_t _creationOrder = 0;
    std::unique_ptr<UIBatcher> _batcher;
};

VESK_ENUM_NAMES(UIPanel::Clipping, None, SoftClip, ConstrainOnly, Mask)
VESK_ENUM_NAMES(UIPanel::QueueMode, Automatic, StartAt, Explicit)

} // namespace Vesk
