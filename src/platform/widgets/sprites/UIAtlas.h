#pragma once

#include "platform/base/Asset.h"
#include "platform/widgets/core/UIGeometry.h"
#include "platform/widgets/core/UISurface.h"

#include <map>
#include <string>

namespace Vesk {

class DataNode;
class ImportContext;

// A width for each side of a rectangle.
struct UIMargins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool IsZero() const { return *this == UIMargins{}; }
    Vector2 Total() const { return {left + right, top + bottom}; }
    UIMargins operator*(float scale) const {
        return {left * scale, top * scale, right * scale, bottom * scale};
    }
    bool operator==(const UIMargins&) const = default;
};

// From [left, top, right, bottom]; this also lets fields be of the type.
void ReadPlain(const DataNode& node, UIMargins& margins);

// One picture of an atlas, in texels from the image's top left.
struct UISpriteData {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    UIMargins border;  // what slicing does not stretch
    UIMargins padding; // the transparent margin that was trimmed off

    // From [x, y, width, height], which must lie inside an image of that size.
    static UISpriteData ReadRect(const DataNode& rect, Vector2 imageSize);

    UIEdges UvIn(Vector2 textureSize) const;
    Vector2 PaddedSize() const { return Vector2(width, height) + padding.Total(); }
};

// Named pictures packed in one texture.
class UIAtlas : public Asset {
public:
    using SpriteMap = std::map<std::string, UISpriteData, std::less<>>;

    UIAtlas(UISurface surface, SpriteMap sprites, float pixelSize = 1);

    static std::shared_ptr<UIAtlas> Import(ImportContext& file);

    // None for an unknown name. Valid as long as the atlas.
    const UISpriteData* FindSprite(std::string_view name) const;
    const SpriteMap& Sprites() const { return _sprites; }
    const UISurface& Surface() const { return _surface; }
    // Interface units per texel.
    float PixelSize() const { return _pixelSize; }
    UIEdges UvOf(const UISpriteData& sprite) const { return sprite.UvIn(_surface.TextureSize()); }

private:
    UISurface _surface;
    SpriteMap _sprites;
    float _pixelSize;
};

} // namespace Vesk
