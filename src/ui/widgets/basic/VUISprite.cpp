/*
 * Shows one picture of an atlas and lets scripts change the picture, the atlas and the fill
 * amount. FindParts takes the sprite from the widget's object, and the setters pass names, amounts
 * and loaded atlases on to it. Script reads and writes by key go through OffersKey first, so the
 * keys for these three exist only while there is a sprite.
 */
#include "ui/widgets/basic/VUISprite.h"

#include "host/binding/LuaBinding.h"
#include "platform/widgets/sprites/UISprite.h"
#include "ui/framework/VUIManager.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUISprite, VUIWidget);

void VUISprite::Bind(LuaBinding<VUISprite>& bind) {
    bind.Method("SetBoxColliderSize", &VUISprite::SetBoxColliderSize);
    bind.Property("img", &VUISprite::GetSprite, &VUISprite::SetSprite);
    bind.Property("atlas", &VUISprite::_atlas, &VUISprite::SetAtlas);
    bind.Property("fillAmount", &VUISprite::GetFillAmount, &VUISprite::SetFillAmount);
}

UISprite* VUISprite::GetUISprite() const {
    return _sprite.Get();
}

const std::string& VUISprite::GetSprite() const {
    return _sprite->SpriteName();
}

void VUISprite::SetSprite(std::string_view name) {
    _sprite->SetSpriteName(name);
}

void VUISprite::SetAtlas(std::string_view name) {
    _atlas = std::string(name);
    // Loaded first: the scripts hear of the load, and may destroy the sprite.
    auto atlas = VUIManager::LoadAtlas(std::string(*_atlas));
    _sprite->SetAtlas(std::move(atlas));
}

float VUISprite::GetFillAmount() const {
    return _sprite->Type() == ImageType::Filled ? _sprite->FillAmount() : -1;
}

void VUISprite::SetFillAmount(float value) {
    if (_sprite->Type() == ImageType::Filled) {
        _sprite->SetFillAmount(value);
    }
}

bool VUISprite::WidgetReadOper(ILuaState& lua, std::string_view key) {
    // A key that is not offered returns false before the base class sees it.
    return OffersKey(key) && VUIWidget::WidgetReadOper(lua, key);
}

bool VUISprite::WidgetWriteOper(ILuaState& lua, std::string_view key) {
    return OffersKey(key) && VUIWidget::WidgetWriteOper(lua, key);
}

void VUISprite::FindParts() {
    VUIWidget::FindParts();
    _sprite = Owner().Get<UISprite>();
}

// Scripts rely on this: without a toolkit sprite, "img" is free to name a child.
bool VUISprite::OffersKey(std::string_view key) const {
    // Without a sprite "img" is refused here, while a key such as "SetBoxColliderSize" still goes
    // on to the base class.
    return _sprite || (key != "img" && key != "atlas" && key != "fillAmount");
}

} // namespace Vesk
