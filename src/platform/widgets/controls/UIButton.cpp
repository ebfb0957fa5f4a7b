#include "platform/widgets/controls/UIButton.h"

#include "platform/scene/Declare.h"
#include "platform/widgets/sprites/UISprite.h"

namespace Vesk {

VESK_COMPONENT(UIButton, UIButtonColor);

void UIButton::Describe(Fields<UIButton>& fields) {
    fields.Add("normalSprite", &UIButton::_normalSprite);
    fields.Add("hoverSprite", &UIButton::_hoverSprite);
    fields.Add("pressedSprite", &UIButton::_pressedSprite);
    fields.Add("disabledSprite", &UIButton::_disabledSprite);
    fields.Add("onClick", &UIButton::onClick);
}

void UIButton::OnCreate() {
    if (!_normalSprite.empty()) {
        ShowSprite();
    }
}

const std::string& UIButton::NormalSprite() const {
    const auto* sprite = Target().Get<UISprite>();
    return sprite && sprite->SpriteName() != _standIn ? sprite->SpriteName() : _normalSprite;
}

void UIButton::SetNormalSprite(std::string_view name) {
    _normalSprite = name;
    ShowSprite();
}

void UIButton::SetHoverSprite(std::string_view name) {
    _hoverSprite = name;
    OnStateChanged();
}

void UIButton::SetPressedSprite(std::string_view name) {
    _pressedSprite = name;
    OnStateChanged();
}

void UIButton::OnClick() {
    if (IsInteractable()) {
        Raise(onClick);
    }
}

void UIButton::OnStateChanged() {
    // Read before ShowSprite changes _standIn. With normal "a" and hover "b", entering keeps "a"
    // and shows "b"; leaving shows "a" and clears the kept name.
    _normalSprite = NormalSprite();
    ShowSprite();
}

const std::string& UIButton::SpriteOf(State state) const {
    static const std::string kNone;
    switch (state) {
    case State::Hover:
        return _hoverSprite;
    case State::Pressed:
        return _pressedSprite;
    case State::Disabled:
        return _disabledSprite;
    default:
        return kNone;
    }
}

void UIButton::ShowSprite() {
    if (auto* sprite = Target().Get<UISprite>()) {
        _standIn = SpriteOf(GetState());
        sprite->SetSpriteName(_standIn.empty() ? _normalSprite : _standIn);
        if (_standIn.empty()) {
            _normalSprite.clear(); // the sprite holds it again
        }
    }
}

} // namespace Vesk
