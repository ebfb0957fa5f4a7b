#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/widgets/events/PointerListener.h"

namespace Vesk {

// Colours several objects as the pointer hovers over and presses this one.
class UIButtonColorExt : public Component, public PointerListener {
public:
    static void Describe(Fields<UIButtonColorExt>& fields);

    // What the targets go back to; at first the colour of its own object.
    Color DefaultColor();
    void SetDefaultColor(const Color& color);

    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;

protected:
    void OnStart() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Init();
    void TweenTo(const Color& color);

    std::vector<Ref<SceneObject>> tweenTargets;
    Color hover{0.6f, 1, 0.2f, 1};
    Color pressed = Color::kGrey;
    float duration = 0.2f;

    Color mColor = Color::kWhite;
    bool mStarted = false;
    bool mHighlighted = false;
};

} // namespace Vesk
