/*
 * Reads an atlas from its data into a surface and a map of named sprites, and converts sprite
 * rectangles to texture coordinates. Import settles the surface first, because the rectangles are
 * checked against its texture's size. Malformed values are reported on the node that holds them.
 */
#include "platform/widgets/sprites/UIAtlas.h"

#include "platform/assets/Importer.h"
#include "platform/render/materials/Material.h"
#include "platform/render/textures/Texture2D.h"

namespace Vesk {
namespace {

const Importer<UIAtlas> kAtlasImporter(".atlas.json", UIAtlas::Import);

// Callers index the result from 0 to 3 without a check of their own.
std::vector<DataNode> ReadFour(const DataNode& node) {
    std::vector<DataNode> items = node.Items();
    if (items.size() != 4) {
        node.Fail("expected four numbers");
    }
    return items;
}

UISpriteData ReadSprite(const DataNode& node, Vector2 textureSize) {
    node.AllowOnly({"rect", "border", "padding"});
    UISpriteData sprite = UISpriteData::ReadRect(node["rect"], textureSize);
    // ReadRect accepts a zero width or height, so sprites are held to more here.
    if (sprite.width == 0 || sprite.height == 0) {
        node["rect"].Fail("a sprite needs an area");
    }
    if (const auto border = node.Find("border")) {
        ReadPlain(*border, sprite.border);
        // Opposite borders are compared as a sum, per axis. They may equal the sprite's size,
        // which leaves an empty middle.
        if (glm::any(
                glm::greaterThan(sprite.border.Total(), Vector2(sprite.width, sprite.height)))) {
            border->Fail("the border is larger than the sprite");
        }
    }
    if (const auto padding = node.Find("padding")) {
        ReadPlain(*padding, sprite.padding);
    }
    return sprite;
}

// Sprites lie edge to edge in an atlas, so its smaller levels would bleed each into the next, and
// a slice squeezed along one axis would blur along both. Interface art is drawn near its own size,
// where sampling the full picture alone also costs a software rasteriser much less.
void DropMipmaps(const UISurface& surface) {
    // A missing texture or one of another kind fails the cast and is left as it is.
    if (auto* texture = dynamic_cast<Texture2D*>(surface.MainTexture().get())) {
        texture->SetMipmaps(false);
    }
}

} // namespace

void ReadPlain(const DataNode& node, UIMargins& margins) {
    const std::vector<DataNode> items = ReadFour(node);
    // The order is left, top, right, bottom, unlike UIEdges, which goes left, bottom, right, top.
    margins = {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()};
    if (std::min({margins.left, margins.top, margins.right, margins.bottom}) < 0) {
        node.Fail("a margin cannot be negative");
    }
}

UISpriteData UISpriteData::ReadRect(const DataNode& rect, Vector2 imageSize) {
    const std::vector<DataNode> items = ReadFour(rect);
    const glm::ivec2 limit(imageSize);
    UISpriteData sprite;
    sprite.x = static_cast<int>(items[0].AsInteger(0, limit.x));
    sprite.y = static_cast<int>(items[1].AsInteger(0, limit.y));
    // The position has to be read first, as it limits the size: at x 200 in an image 256 wide, the
    // width may be 56 at most.
    sprite.width = static_cast<int>(items[2].AsInteger(0, limit.x - sprite.x));
    sprite.height = static_cast<int>(items[3].AsInteger(0, limit.y - sprite.y));
    return sprite;
}

UIEdges UISpriteData::UvIn(Vector2 textureSize) const {
    const Vector2 topLeft = Vector2(x, y) / textureSize;
    const Vector2 size = Vector2(width, height) / textureSize;
    // Texels count down from the top while coordinates count up from the bottom. In an image 64
    // high, a sprite at y 16 with height 16 runs from 0.5 to 0.75.
    return {topLeft.x, 1 - topLeft.y - size.y, topLeft.x + size.x, 1 - topLeft.y};
}

UIAtlas::UIAtlas(UISurface surface, SpriteMap sprites, float pixelSize)
    : _surface(std::move(surface)), _sprites(std::move(sprites)), _pixelSize(pixelSize) {}

std::shared_ptr<UIAtlas> UIAtlas::Import(ImportContext& file) {
    const DataNode root = file.Data();
    root.AllowOnly({"texture", "material", "pixelSize", "sprites"});

    UISurface surface;
    if (const auto material = root.Find("material")) {
        surface.material = file.Require<Material>(*material);
    }
    // The material's own texture will do when the file names none. With neither, the missing entry
    // is what gets required.
    if (root.Find("texture") || !surface.MainTexture()) {
        surface.texture = file.Require<Texture>(root["texture"]);
    }
    float pixelSize = 1;
    if (const auto node = root.Find("pixelSize"); node && (pixelSize = node->AsFloat()) <= 0) {
        node->Fail("expected a positive number");
    }
    SpriteMap sprites;
    for (const auto& [name, sprite] : root["sprites"].Members()) {
        sprites[name] = ReadSprite(sprite, surface.TextureSize());
    }
    // Has to come before the surface is moved into the atlas.
    DropMipmaps(surface);
    return std::make_shared<UIAtlas>(std::move(surface), std::move(sprites), pixelSize);
}

const UISpriteData* UIAtlas::FindSprite(std::string_view name) const {
    // The map's transparent comparison allows a search by view, without building a string.
    const auto found = _sprites.find(name);
    return found != _sprites.end() ? &found->second : nullptr;
}

} // namespace Vesk
