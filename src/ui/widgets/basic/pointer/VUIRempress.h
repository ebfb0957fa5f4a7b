#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

// Calls a script again and again while it is held down, ever faster.
class VUIRempress : public VUIWidget {
public:
    static void Describe(Fields<VUIRempress>& fields);
    static void Bind(LuaBinding<VUIRempress>& bind);

    // The script's onPress is not called.
    void OnPress(bool isPressed) override;

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    // The interval begins at max, and shrinks by pre with each call until it is min.
    float max = 0;
    float min = 0;
    float pre = 0;

    bool bPress = false;
    float pressTime = 0; // the present interval
    float startTime = 0; // and when it began
    LuaCallback _pfnOnRemPress;
};

} // namespace Vesk
