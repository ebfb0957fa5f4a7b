#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/events/PointerListener.h"

namespace Vesk {

class UIButton;
class UIScrollBar;
class UIScrollView;

// Lets two buttons step the scroll bar on its object.
class ArrowUIScrollBar : public Component {
public:
    static void Describe(Fields<ArrowUIScrollBar>& fields);

protected:
    void OnCreate() override;

private:
    void StepUp() { Step(-1); }
    void StepDown() { Step(1); }
    void Step(float direction) const;

    Ref<UIButton> upArrow;
    Ref<UIButton> downArrow;
    int Steps = 0; // the number of stops, ends included

    Ref<UIScrollBar> ScrollBar;
};

// Hands the wheel events on its object to a scroll view.
class MUIScrollBar : public Component, public PointerListener {
public:
    static void Describe(Fields<MUIScrollBar>& fields);

    void OnScroll(float delta) override;

private:
    Ref<UIScrollView> scrollView;
};

// Shifts the content of a scroll view sideways in steps, as far as its ends allow.
class ViewContentMove : public Component {
public:
    static void Describe(Fields<ViewContentMove>& fields);

    void MoveLeft();
    void MoveRight();

private:
    void Shift(float distance) const;

    float speed = 0.01f; // one step, in world units
};

} // namespace Vesk
