#pragma once

#include "platform/widgets/sprites/UIAtlas.h"
#include "platform/widgets/sprites/UIImage.h"

#include <string>

namespace Vesk {

// Shows one picture of an atlas. A name that the atlas lacks is kept, and draws nothing.
class UISprite : public UIImage {
public:
    static void Describe(Fields<UISprite>& fields);

    const std::shared_ptr<UIAtlas>& Atlas() const { return _atlas; }
    void SetAtlas(std::shared_ptr<UIAtlas> atlas) { Change(_atlas, std::move(atlas)); }
    const std::string& SpriteName() const { return _spriteName; }
    void SetSpriteName(std::string_view name) { Change(_spriteName, name); }
    const UISpriteData* SpriteData() const;

    UISurface Surface() const override;

protected:
    std::optional<ImageSource> Source() const override;

private:
    std::shared_ptr<UIAtlas> _atlas;
    std::string _spriteName;
};

} // namespace Vesk
