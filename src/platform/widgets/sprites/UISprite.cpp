/*
 * Looks its picture up by name in the atlas whenever asked, and holds no pointer to it that a new
 * atlas or name could leave stale.
 */
#include "platform/widgets/sprites/UISprite.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(UISprite, UIImage);

void UISprite::Describe(Fields<UISprite>& fields) {
    fields.Add("atlas", &UISprite::_atlas);
    fields.Add("sprite", &UISprite::_spriteName);
}

const UISpriteData* UISprite::SpriteData() const {
    return _atlas ? _atlas->FindSprite(_spriteName) : nullptr;
}

UISurface UISprite::Surface() const {
    return _atlas ? _atlas->Surface() : UISurface{};
}

std::optional<ImageSource> UISprite::Source() const {
    const UISpriteData* sprite = SpriteData();
    if (!sprite) {
        return std::nullopt;
    }
    const float scale = _atlas->PixelSize();
    // Size, border and padding share one scale, because the mesher relates borders to size; 32
    // texels at 0.5 become 16 units.
    return ImageSource{_atlas->UvOf(*sprite), Vector2(sprite->width, sprite->height) * scale,
                       sprite->border * scale, sprite->padding * scale};
}

} // namespace Vesk
