#pragma once

#include "platform/widgets/events/UIPointer.h"

#include <optional>
#include <span>
#include <vector>

namespace Vesk {

// The working of UICamera: turns each frame's input into events for the objects under the pointers.
class PointerRouter {
public:
    // Without a camera nothing is hit, but presses that are open still end.
    void Process(UICamera* main);

    const UIPointer* Current() const { return _current; }
    std::span<const UIPointer> Pointers() const { return _pointers; }
    SceneObject* Hovered() const { return _hovered.Get(); }
    SceneObject* Selected() const { return _selected.Get(); }
    void Select(SceneObject* object);
    void Highlight(SceneObject& object);
    // That of the pointer whose event is being delivered; else whether any finger holds.
    bool IsHolding() const;
    void TakeHold();

    // The pointers that pressed an object in this frame.
    std::vector<int> mUIHitList;

private:
    // What a button or finger did in one frame.
    struct Sample {
        Vector2 position;
        bool wentDown;
        bool isHeld;
        bool isCanceled = false;
        // The input's verdict on the press: it has kept within a tap's reach.
        bool isTap = true;
    };

    bool ProcessTouches();
    void ProcessMouse();
    void ProcessKeys();
    void UpdateTooltip();

    UIPointer& PointerOf(int id);
    void Follow(UIPointer& pointer, const Sample& sample);
    void Press(UIPointer& pointer, UICamera* camera);
    void Drag(UIPointer& pointer, Vector2 delta);
    void DragOver(UIPointer& pointer, SceneObject* object);
    void Release(UIPointer& pointer, bool isCanceled);
    void CheckLongPress(UIPointer& pointer);
    void HoverByHolding();
    void Click(SceneObject& object, Vector2 position);
    void Hover(SceneObject* object);
    void HideTooltip();

    Ref<UICamera> _main;
    std::vector<UIPointer> _pointers;
    UIPointer* _current = nullptr;
    std::optional<int> _soleFinger;

    Ref<SceneObject> _hovered;
    // Where a finger or the keys have left the mouse; it hovers nothing until it moves from there.
    std::optional<Vector2> _mouseParkedAt{Vector2(0)};
    Ref<SceneObject> _selected;
    unsigned _selectionCount = 0;

    Ref<SceneObject> _lastClicked;
    float _lastClickTime = 0;
    Vector2 _lastClickPosition{0, 0};
    Ref<SceneObject> _tooltipOwner;
    std::optional<float> _hoveredSince;
};

} // namespace Vesk
