#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Vesk {

class UICenterOnChild;

// One wheel of an odometer. The children of the centerer's object are its cells, from 0 to 9.
class OdometerDigit : public Component {
public:
    static void Describe(Fields<OdometerDigit>& fields);

    // The cell that a spin has reached.
    int Value() const { return value; }
    void SetValue(int cell);
    // Spins the wheel, which then settles on that digit.
    void SetNewValue(int digit);
    int NewValue() const { return newValue; }
    bool Finish() const { return _bFinish; }
    void SetSpringStrength(float strength);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Paint();
    void CenterOn(int cell);

    Ref<SceneObject> zero;
    Ref<UICenterOnChild> centerer;
    bool overrideColors = false;
    Color backgroundColor = Color::kBlack;
    Color fontColor = Color::kWhite;
    Color backBackgroundColor = Color::kBlack;
    // Full turns before it settles.
    int dwCircleNum = 1;

    int value = 0;
    int newValue = 0;
    int dwCurCircle = 0;
    bool _bFinish = false;
};

} // namespace Vesk
