#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <optional>
#include <span>

namespace Vesk {

// Gives the meshes at and below its object a glowing outline, in cameras that have a
// HighlightingEffect. It follows the meshes as they come and go, and changes no material.
class Highlighter final : public Component {
public:
    // The running ones.
    static std::span<Highlighter* const> All();

    void ShowConstant(Color color) { _constant = color; }
    // Swings between the colours so many times a second. It shows in place of a constant outline.
    void StartFlashing(Color from, Color to, float frequency);
    void StopFlashing() { _flashing.reset(); }
    // Ends both.
    void SwitchOff();

    // None while it is off.
    std::optional<Color> CurrentColor() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Flashing {
        Color from;
        Color to;
        float frequency;
    };

    std::optional<Color> _constant;
    std::optional<Flashing> _flashing;
};

} // namespace Vesk
