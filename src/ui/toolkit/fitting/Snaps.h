#pragma once

#include "ui/toolkit/fitting/UIFitter.h"

namespace Vesk {

class UIWidget;

// Makes the widget on its object cover the container.
class UISnap : public UIFitter {
public:
    static void Describe(Fields<UISnap>& fields);

    void Reposition();

protected:
    bool Fit() override;
    virtual void Cover(UIWidget& widget, const Area& area) = 0;
};

// By the widget's size.
class UIResizedSnap : public UISnap {
protected:
    void Cover(UIWidget& widget, const Area& area) override;
};

// By the object's scale.
class UIScaledSnap : public UISnap {
protected:
    void Cover(UIWidget& widget, const Area& area) override;
};

} // namespace Vesk
