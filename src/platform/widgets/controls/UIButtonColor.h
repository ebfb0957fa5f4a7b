#pragma once

#include "platform/math/Color.h"
#include "platform/widgets/core/UIWidgetContainer.h"
#include "platform/widgets/events/PointerListener.h"

#include <optional>

namespace Vesk {

// Tints an object as the pointer hovers over and presses this one. The tints multiply the target's
// own colour, which other code may change at any time.
class UIButtonColor : public UIWidgetContainer, public PointerListener {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    static void Describe(Fields<UIButtonColor>& fields);

    State GetState() const { return _state; }
    // Whether the user can operate it. It is switched by its collider, when it has one, so that
    // nothing else on the object is clicked either.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    void OnHover(bool) override { Refresh(); }
    void OnPress(bool) override { Refresh(); }
    void OnDragOver(SceneObject&) override { Refresh(); }
    void OnDragOut(SceneObject&) override { Refresh(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    SceneObject& Target() const { return _tweenTarget ? *_tweenTarget : Owner(); }
    virtual void OnStateChanged() {}

private:
    State CurrentState() const;
    void Refresh() { Enter(CurrentState()); }
    void Enter(State state);
    Color TintOf(State state) const;
    void ShowBlend(float progress);

    Ref<SceneObject> _tweenTarget;
    Color _hover = Color::kWhite;
    Color _pressed{0.8f, 0.8f, 0.8f};
    Color _disabled{0.55f, 0.55f, 0.55f};
    float _duration = 0.1f;

    State _state = State::Normal;
    Color _tint = Color::kWhite;
    Color _blendStart = Color::kWhite;
    float _progress = 1;
    Color _untinted;
    std::optional<Color> _shown;
};

} // namespace Vesk
