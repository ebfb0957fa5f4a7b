#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <functional>
#include <string>
#include <vector>

namespace Vesk {

class OdometerDigit;
class UIGrid;

// A row of digit wheels in the grid on its child "DigitGrid". They roll to a new value one after
// another, the most significant first.
class Odometer : public Component {
public:
    using PfnComplete = std::function<void()>;

    static void Describe(Fields<Odometer>& fields);

    std::int64_t getValue() const { return value; }
    // With a fixed count of digits, a value above the range wraps or is clamped. One below zero
    // shows as zero.
    void SetValue(std::int64_t val);
    void IncrementJump(int val);
    // In steps of one, each followed by the delay.
    void IncrementSmooth(int val, float delay);

    std::int64_t MaxValue() const { return maxValue; }
    void SetMaxValue(std::int64_t max);
    void UpdateOdometerSpringiness(float springValue);

    // Called when the last digit of a roll has settled.
    PfnComplete pfnEnd;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void SetDigits(int num);
    void StartDigit(std::size_t index);
    Routine Count(int steps, float delay);

    std::string digitTemplate = "Digit";
    int numDigits = 5;
    bool fixedDigitNum = true;
    bool rollover = true;
    float springiness = 8;
    int gridCellWidth = 22;
    int gridCellHeight = 32;

    std::int64_t value = 0;
    std::int64_t maxValue = std::numeric_limits<std::int64_t>::max();
    TemplateRef _digitSource;
    Ref<UIGrid> grid;
    std::vector<Ref<OdometerDigit>> digits;
    // The digit that the roll waits for; none at rest.
    std::optional<std::size_t> _rolling;
};

// Drives an odometer from wired buttons, to try out its look.
class OdometerExample : public Component {
public:
    static void Describe(Fields<OdometerExample>& fields);

protected:
    void OnFrame() override;

private:
    void Add(int amount);
    void SetRandom();
    void SetMaximum();
    void ToggleAutomatic();

    Ref<Odometer> _odometer;
    bool _automatic = false;
    float flipTime = 0.5f;
    float _sinceFlip = 0;
};

} // namespace Vesk
