#pragma once

#include "ui/widgets/basic/VUILabel.h"

namespace Vesk {

// A number that changes like a slot machine: one position after another runs through the digits
// and settles.
class VUIPowerNumLabel : public VUILabel {
public:
    static void Describe(Fields<VUIPowerNumLabel>& fields);
    static void Bind(LuaBinding<VUIPowerNumLabel>& bind);

    // Rolls from the number that it shows; does nothing when its text is no number.
    void SetPowerNum(std::int64_t value);
    // Calls pfnComValueTo, as the end of each roll does.
    void Complete();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void StepPosition();

    // Seconds for each digit that a position shows.
    float _speed = 0.05f;
    int CircleNum = 1;
    // From right to left.
    bool invert = false;

    bool _isFinish = true;
    std::string strValue;
    // What is shown during the roll; never shorter than strValue.
    std::string strMedelValue;
    // How many positions have settled.
    std::size_t index = 0;
    float dwExuteTime = 0;
    int dwRunningCircle = 0;
    int dwAddNum = 0;
};

} // namespace Vesk
