#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/events/PointerListener.h"

namespace Vesk {

class UIScrollView;

// Lets its object's collider drag and wheel a scroll view: the one named, or the nearest above.
class UIScrollDragger : public Component, public PointerListener {
public:
    static void Describe(Fields<UIScrollDragger>& fields);

    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;
    void OnScroll(float delta) override;

protected:
    void OnDestroy() override { OnPress(false); }

private:
    UIScrollView* View() const;

    Ref<UIScrollView> _scrollView;
    // A list may hide or recycle the pressed item; its drag goes on all the same.
    Ref<UIScrollView> _held;
};

} // namespace Vesk
