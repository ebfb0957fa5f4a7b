/*
 * Turns each frame's touches, or the mouse when no finger is present, into events for the
 * listeners on the objects hit. Each pointer's sample passes through Follow, which picks what lies
 * under it and then calls Press, Drag or Release; keys and the tooltip come last. Hover, selection
 * and tooltip are shared by the pointers, while a press and its drag live in the pointer's own
 * record. Handlers may call back into Select, Highlight or TakeHold, so most state changes before
 * its event goes out.
 */
#include "platform/widgets/events/PointerRouter.h"

#include "platform/base/Clock.h"
#include "platform/base/ScopeExit.h"
#include "platform/base/ScopedValue.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/events/PointerListener.h"
#include "platform/widgets/events/UICamera.h"

#include <algorithm>

namespace Vesk {

namespace {

constexpr float kDoubleClickSeconds = 0.35f;
constexpr float kDoubleClickPixels = 12;
// Of the tap's reach: a finger starts to drag before it can no longer tap, as scrolling should
// follow it early.
constexpr float kFingerDragShare = 0.5f;
constexpr Key kForwardedKeys[] = {Key::Up,  Key::Down,   Key::Left,  Key::Right,
                                  Key::Tab, Key::Return, Key::Escape};

// The Ref is a copy, so a handler may change the field it came from during the dispatch. An empty
// one sends nothing, and callers lean on that instead of testing. The arguments are not forwarded,
// as several listeners may get the same ones.
template <typename... Parameters, typename... Args>
void Notify(Ref<SceneObject> object, void (PointerListener::*event)(Parameters...),
            Args&&... args) {
    if (object) {
        object->Dispatch<PointerListener>(
            [&](PointerListener& listener) { (listener.*event)(args...); });
    }
}

} // namespace

void PointerRouter::Process(UICamera* main) {
    _main = main;
    mUIHitList.clear();
    if (_selected && !_selected->IsActiveInTree()) {
        Select(nullptr);
    }
    // A finger also drives the mouse, and must not count twice.
    if (ProcessTouches()) {
        // Parked anew in each frame with a finger, so that after the lift the hover waits for a
        // real move of the mouse.
        _mouseParkedAt = Input::PointerPosition();
        HoverByHolding();
    } else {
        ProcessMouse();
    }
    ProcessKeys();
    UpdateTooltip();
}

bool PointerRouter::ProcessTouches() {
    const bool multiTouch = !_main || _main->_allowMultiTouch;
    bool anyFinger = false;
    for (const Touch& touch : Input::Touches()) {
        if (touch.isMouse) {
            continue;
        }
        anyFinger = true;
        // An empty _soleFinger lets any finger pass, and the one that passes claims it until its
        // lift.
        if (!multiTouch && _soleFinger.value_or(touch.fingerId) != touch.fingerId) {
            continue;
        }
        if (!multiTouch) {
            _soleFinger = touch.IsOver() ? std::nullopt : std::optional(touch.fingerId);
        }
        UIPointer& pointer = PointerOf(multiTouch ? touch.fingerId : UIPointer::kSoleFinger);
        // A touch whose record is idle counts as going down, so one that begins and ends within a
        // frame is still pressed and released.
        Follow(pointer, {touch.position, !pointer.isDown, !touch.IsOver(),
                         touch.phase == TouchPhase::Canceled, touch.isTap});
    }
    return anyFinger;
}

void PointerRouter::ProcessMouse() {
    const Vector2 position = Input::PointerPosition();
    if (_mouseParkedAt != position) {
        _mouseParkedAt.reset();
    }

    // The hover stays where it is while a button holds something.
    const bool isHolding =
        std::ranges::any_of(_pointers, [](auto& each) { return !!each.pressed; });
    UIPointer& left = PointerOf(UIPointer::kLeftButton);
    // A turn of the wheel looks under the mouse even while it is parked, so the scroll goes to
    // what is there and not to a highlighted object.
    if (!isHolding && (!_mouseParkedAt || Input::WheelAxis() != 0)) {
        const ScopedValue current(_current, &left);
        left.position = position;
        left.camera = UICamera::Pick(position);
        left.over = UICamera::LastHit().object;
        Hover(left.over.Get());
    }
    if (Input::WheelAxis() != 0) {
        Notify(_hovered, &PointerListener::OnScroll, Input::WheelAxis());
    }

    for (int button = 0; button < Input::kButtonCount; ++button) {
        UIPointer& pointer = PointerOf(UIPointer::kLeftButton - button);
        // A pointer that is still down is followed once more after its button came up, and that
        // call releases it.
        if (pointer.isDown || Input::IsButtonDown(button)) {
            Follow(pointer, {position, Input::IsButtonDown(button), Input::IsButtonHeld(button),
                             false, Input::IsTap(button)});
        }
    }
}

void PointerRouter::ProcessKeys() {
    for (const Key key : kForwardedKeys) {
        if (Input::IsKeyTyped(key)) {
            Notify(_selected, &PointerListener::OnKey, key);
        }
    }
}

// Adding a record may move the others, so a reference from an earlier call must not be used after
// this one.
UIPointer& PointerRouter::PointerOf(int id) {
    const auto found = std::ranges::find(_pointers, id, &UIPointer::id);
    if (found != _pointers.end()) {
        return *found;
    }
    // The record of a lifted finger serves the next one.
    const auto idle =
        std::ranges::find_if(_pointers, [](auto& each) { return !each.IsMouse() && !each.isDown; });
    UIPointer& pointer = idle != _pointers.end() ? *idle : _pointers.emplace_back();
    pointer.id = id;
    return pointer;
}

void PointerRouter::Follow(UIPointer& pointer, const Sample& sample) {
    const ScopedValue current(_current, &pointer);
    const Vector2 delta = sample.position - pointer.position;
    pointer.position = sample.position;
    UICamera* camera = UICamera::Pick(sample.position);
    pointer.over = UICamera::LastHit().object;

    // Read before Release clears the press, so the frame of the lift still counts as on the
    // interface.
    bool isPressing = !!pointer.pressed;
    if (sample.wentDown) {
        if (pointer.isDown) {
            Release(pointer, false); // it came up and went down again between two frames
        }
        isPressing = !!pointer.over;
        Press(pointer, camera);
    } else if (pointer.pressed && delta != Vector2(0)) {
        Drag(pointer, delta);
    }
    // Comes before Release, so that this frame's verdict already bars the click. Only the next
    // Press allows it again.
    if (!sample.isTap) {
        pointer.mayClick = false;
    }
    if (isPressing) {
        mUIHitList.push_back(pointer.id);
    }
    if (sample.isHeld) {
        CheckLongPress(pointer);
    } else {
        Release(pointer, sample.isCanceled);
    }
}

void PointerRouter::Press(UIPointer& pointer, UICamera* camera) {
    HideTooltip();
    pointer.isDown = true;
    pointer.mayClick = true;
    pointer.pressedAt = Clock::UnscaledTime();
    pointer.isHeldLong = false;
    pointer.travel = {0, 0};
    pointer.pressed = pointer.over;
    pointer.camera = camera;

    // A handler that chooses the selection itself has the last word.
    const unsigned selectionCount = _selectionCount;
    Notify(pointer.pressed, &PointerListener::OnPress, true);
    if (selectionCount == _selectionCount) {
        Select(pointer.pressed.Get());
    }
}

void PointerRouter::Drag(UIPointer& pointer, Vector2 delta) {
    if (!_main) {
        return;
    }
    pointer.travel += delta;
    // Measured straight from the press, not along the path. With a threshold of 4, a step of (3,
    // 0) sends nothing; a further (2, 0) starts the drag and sends (5, 0). Later steps send their
    // own delta.
    const float distance = Math::Length(pointer.travel);
    if (!pointer.isDragging) {
        const float start =
            pointer.IsMouse() ? _main->_mouseDragThreshold : kFingerDragShare * TapReach(false);
        if (distance <= start) {
            return;
        }
        // The first step makes up for the way to the threshold.
        delta = pointer.travel;
        pointer.isDragging = true;
        Notify(pointer.pressed, &PointerListener::OnDragStart);
        // The drag enters its own object first, so that object gets OnDragOver before any other,
        // and OnDragOut once the drag leaves it.
        DragOver(pointer, pointer.pressed.Get());
    }
    Notify(pointer.pressed, &PointerListener::OnDrag, delta);
    DragOver(pointer, pointer.over.Get());
}

void PointerRouter::DragOver(UIPointer& pointer, SceneObject* object) {
    SceneObject* dragged = pointer.pressed.Get();
    if (dragged && pointer.draggedOver != object) {
        Notify(std::exchange(pointer.draggedOver, object), &PointerListener::OnDragOut, *dragged);
        Notify(pointer.draggedOver, &PointerListener::OnDragOver, *dragged);
    }
}

void PointerRouter::Release(UIPointer& pointer, bool isCanceled) {
    const bool wasDragging = pointer.isDragging;
    if (wasDragging) {
        DragOver(pointer, nullptr);
        Notify(pointer.pressed, &PointerListener::OnDragEnd);
    }
    // From here on the pointer neither presses nor drags, though it still did both in OnDragEnd.
    // The local Ref keeps the object at hand for the events that follow.
    const Ref<SceneObject> pressed = std::exchange(pointer.pressed, nullptr);
    pointer.draggedOver = nullptr;
    pointer.isDown = false;
    pointer.isDragging = false;
    // The lift's events may still ask whether it was a hold.
    const ScopeExit endHold([&pointer] { pointer.isHeldLong = false; });
    if (pointer.IsMouse() && pressed) {
        Hover(pointer.over.Get());
    }
    Notify(pressed, &PointerListener::OnPress, false);

    // A canceled press has had its OnDragEnd and OnPress(false) by now, but must neither click nor
    // drop.
    if (!pressed || isCanceled) {
        return;
    }
    if (pointer.mayClick && pressed == pointer.over) {
        Click(*pressed, pointer.position);
    }
    // Tested again, as a click handler may have destroyed the object. A short drag that ends on
    // its own object within the tap's reach gives it both a click and a drop.
    if (wasDragging && pressed) {
        Notify(pointer.over, &PointerListener::OnDrop, *pressed);
    }
}

// A finger has no hover, so holding it still on an object stands in for resting a mouse there.
// The lift still clicks unless a note showed: players rest a finger on a button for a while.
void PointerRouter::CheckLongPress(UIPointer& pointer) {
    // A finger that has once left the tap's reach has lost mayClick and can no longer begin a
    // hold.
    const bool mayHold = _main && !pointer.IsMouse() && pointer.pressed && pointer.mayClick &&
                         !pointer.isDragging && !pointer.isHeldLong;
    if (mayHold && Clock::UnscaledTime() - pointer.pressedAt >= _main->_longPressDelay) {
        pointer.isHeldLong = true;
    }
}

bool PointerRouter::IsHolding() const {
    if (_current) {
        return _current->isHeldLong;
    }
    return std::ranges::any_of(_pointers, &UIPointer::HoversByHolding);
}

void PointerRouter::TakeHold() {
    for (UIPointer& pointer : _pointers) {
        // UpdateTooltip runs with no current pointer, so a call made from OnTooltip reaches every
        // finger that holds.
        if (pointer.isHeldLong && (!_current || _current == &pointer)) {
            pointer.mayClick = false;
        }
    }
}

// The tip shows at once, as the hold was the wait. The hover ends when the finger lifts or drags.
void PointerRouter::HoverByHolding() {
    // The first record wins when several fingers hold. With none, the hover is cleared, even one
    // that the mouse left behind.
    const auto held = std::ranges::find_if(_pointers, &UIPointer::HoversByHolding);
    SceneObject* object = held != _pointers.end() ? held->pressed.Get() : nullptr;
    if (object == _hovered) {
        return;
    }
    Hover(object);
    if (object && _main) {
        // With the clock at 20 and a delay of 1 this gives 19, so UpdateTooltip finds the wait
        // over later in the same Process.
        _hoveredSince = Clock::UnscaledTime() - _main->_tooltipDelay;
    }
}

void PointerRouter::Click(SceneObject& object, Vector2 position) {
    const float now = Clock::UnscaledTime();
    const bool isDouble = _lastClicked == &object && now - _lastClickTime < kDoubleClickSeconds &&
                          Math::Distance(position, _lastClickPosition) < kDoubleClickPixels;
    // Of three clicks on one spot at 10.0, 10.2 and 10.4 seconds, the second is double and empties
    // this, so the third begins a new pair.
    _lastClicked = isDouble ? nullptr : &object;
    _lastClickTime = now;
    _lastClickPosition = position;
    Notify(&object, &PointerListener::OnClick);
    if (isDouble) {
        Notify(&object, &PointerListener::OnDoubleClick);
    }
}

void PointerRouter::Select(SceneObject* object) {
    // Counted even when nothing changes, so an OnPress handler that picks the object already
    // selected still keeps Press from choosing.
    const unsigned selectionCount = ++_selectionCount;
    if (_selected == object) {
        return;
    }
    // Nothing is selected while the old object hears of it, so it may pass the selection on.
    Notify(std::exchange(_selected, nullptr), &PointerListener::OnSelect, false);
    // If a handler selected an object meanwhile, that choice stands; if it only cleared the
    // selection, this call goes on.
    if (!_selected || selectionCount == _selectionCount) {
        _selected = object;
        Notify(_selected, &PointerListener::OnSelect, true);
    }
}

void PointerRouter::Highlight(SceneObject& object) {
    // Otherwise the next ProcessMouse would hand the hover back to whatever lies under a resting
    // mouse.
    _mouseParkedAt = Input::PointerPosition();
    Hover(&object);
    Select(&object);
}

void PointerRouter::Hover(SceneObject* object) {
    if (_hovered == object) {
        return;
    }
    HideTooltip();
    // Has to follow HideTooltip, which empties it.
    _hoveredSince = Clock::UnscaledTime();
    Notify(std::exchange(_hovered, object), &PointerListener::OnHover, false);
    Notify(_hovered, &PointerListener::OnHover, true);
}

void PointerRouter::UpdateTooltip() {
    if (_main && _hovered && _hoveredSince &&
        Clock::UnscaledTime() - *_hoveredSince >= _main->_tooltipDelay) {
        _hoveredSince.reset();
        _tooltipOwner = _hovered;
        Notify(_tooltipOwner, &PointerListener::OnTooltip, true);
    }
}

// Also ends the wait, so after a press no tip comes until the hover changes.
void PointerRouter::HideTooltip() {
    _hoveredSince.reset();
    Notify(std::exchange(_tooltipOwner, nullptr), &PointerListener::OnTooltip, false);
}

} // namespace Vesk
