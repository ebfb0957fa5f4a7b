#pragma once

#include "ui/toolkit/controls/GroupedToggle.h"

namespace Vesk {

class UITween;

// A toggle that plays its object's tween with its state. It stays in its group while its panel is
// hidden.
class NUIToggleUpDown : public GroupedToggle {
public:
    static NUIToggleUpDown* GetActiveToggle(int group);

protected:
    void OnCreate() override;
    void OnDisable() override;

    Family& GetFamily() const override { return _family; }
    void Show(bool state) override;

private:
    static Family _family;

    Ref<UITween> tw;
};

} // namespace Vesk
