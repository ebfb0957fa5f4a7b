#pragma once

#include "platform/base/EnumNames.h"
#include "platform/base/Signal.h"
#include "platform/math/Bounds.h"
#include "platform/widgets/core/UIGeometry.h"
#include "platform/widgets/events/Handler.h"

#include <optional>

namespace Vesk {

class UIPanel;
class UIProgressBar;

// Scrolls the content of the clipping panel on its object, by moving the object one way and the
// clip offset the other. UIScrollDragger brings it the pointer's events. Bounds and regions are in
// the panel's space; a drag amount runs from (0, 0) at the content's top left to (1, 1).
class UIScrollView : public Component {
public:
    // Scripts know these by number.
    enum class Movement { Horizontal, Vertical, Unrestricted, Custom };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    static void Describe(Fields<UIScrollView>& fields);

    // Added when the object has none.
    UIPanel& Panel() const;

    Movement GetMovement() const { return _movement; }
    void SetMovement(Movement movement) { _movement = movement; }
    // 1 on each axis that it may move along, else 0.
    Vector2 MovableAxes() const;
    DragEffect GetDragEffect() const { return _dragEffect; }
    void SetDragEffect(DragEffect effect) { _dragEffect = effect; }
    // Where ResetPosition goes, and where content that fits comes to rest.
    UIPivot ContentPivot() const { return _contentPivot; }
    void SetContentPivot(UIPivot pivot) { _contentPivot = pivot; }
    bool RestrictsWithinPanel() const { return _restrictWithinPanel; }
    void SetRestrictWithinPanel(bool restrict) { _restrictWithinPanel = restrict; }
    bool DisablesDragIfFits() const { return _disableDragIfFits; }
    UIProgressBar* HorizontalScrollBar() const;
    UIProgressBar* VerticalScrollBar() const;

    // Measured at each call.
    Bounds ContentBounds() const;
    // The clip region less its soft edge: centre x, centre y, width, height.
    Vector4 GetRealClip() const;
    Bounds GetClipBounds() const;
    // The local position that shows that drag amount, or that distance from the top left.
    Vector3 CalcPosByDragAmount(float x, float y) const;
    Vector3 CalcPosByDragDistance(float x, float y) const;

    void MoveRelative(const Vector3& offset);
    // These three move at once, and end any glide or spring.
    void SetDragAmount(float x, float y, bool updateScrollBars);
    void SetDragDistance(float x, float y, bool updateScrollBars);
    void ResetPosition();
    // For when the content has changed: brings the view back within it, and updates the bars.
    void UpdatePosition();
    void UpdateScrollBars();
    // Springs just far enough to show the target's widgets.
    void DragToMakeVisible(const SceneObject& target, float strength);
    void DisableSpring();
    // Where the present glide would end, as an offset of the content.
    Vector2 RemainingGlide() const;

    // The pointer's events. A step of the wheel is spread over the following frames.
    void Press(bool isPressed);
    void Drag();
    void Scroll(float delta);
    bool IsDragging() const { return _isDragging; }

    Handler<> onDragStarted;
    // In each frame of a glide. A spring begun from here takes over.
    Handler<> onMomentumMove;
    Signal<> dragFinished;

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    struct Hints {
        const Ref<SceneObject>& atStart;
        const Ref<SceneObject>& atEnd;
    };

    bool CanBeMoved() const;
    bool IsSpringing() const;
    bool IsElastic() const { return _dragEffect == DragEffect::MomentumAndSpring; }
    Vector3 InParentSpace(Vector2 offset) const;
    Vector2 OffsetForAmount(const Bounds& content, Vector2 amount) const;
    Vector2 AmountForDistance(Vector2 distance, Vector2 viewSize) const;
    Vector2 OffsetBackInside() const;
    void MoveContent(Vector2 offset);
    void Stop();
    void TrackVelocity();
    void FinishDrag();
    void Glide();
    void EndGlide();
    void ApplyWheel();
    void ReturnInside(bool atOnce);
    void FollowBar(int axis);
    void UpdateBar(UIProgressBar* bar, float hiddenBefore, float hiddenAfter, float viewLength,
                   const Hints& hints);

    Movement _movement = Movement::Horizontal;
    Vector2 _customMovement{1, 0};
    DragEffect _dragEffect = DragEffect::MomentumAndSpring;
    UIPivot _contentPivot = UIPivot::TopLeft;
    bool _restrictWithinPanel = true;
    bool _disableDragIfFits = false;
    float _scrollWheelFactor = 1;
    Ref<UIProgressBar> _horizontalScrollBar;
    Ref<UIProgressBar> _verticalScrollBar;
    bool _hideIdleScrollBars = true;
    Ref<SceneObject> _verticalTipTop;
    Ref<SceneObject> _verticalTipBottom;
    Ref<SceneObject> _horizontalTipLeft;
    Ref<SceneObject> _horizontalTipRight;

    std::optional<Vector2> _lastPointer; // while pressed, from the view's centre
    bool _isDragging = false;
    bool _barsAreSet = false;
    bool _updatingBars = false;
    Vector2 _draggedThisFrame{0, 0};
    Vector2 _velocity{0, 0};
    float _wheelDistance = 0;
};

VESK_ENUM_NAMES(UIScrollView::Movement, Horizontal, Vertical, Unrestricted, Custom)
VESK_ENUM_NAMES(UIScrollView::DragEffect, None, Momentum, MomentumAndSpring)

} // namespace Vesk
