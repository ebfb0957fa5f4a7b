/*
 * Packs many textures into one atlas and reports where each came to lie. PackTextures tries a
 * layout with stb_rect_pack, and as long as it fails lets MakeRoom enlarge the atlas or shrink the
 * textures before trying again. Only a layout that fits is drawn, into a separate image that then
 * replaces the atlas's pixels.
 */
#include "platform/render/textures/TexturePacker.h"

#include "platform/base/Error.h"

#include <stb_rect_pack.h>

#include <algorithm>

namespace Vesk {
namespace {

struct Layout {
    int width;
    int height;
    int padding;
    int shrink = 1; // texels a side that become one
    std::vector<stbrp_rect> places;
};

// A null entry counts as the white texture, so it still gets a place and a rectangle.
const Image& PixelsOf(const std::shared_ptr<Texture2D>& texture) {
    return (texture ? texture : Texture2D::White())->Pixels();
}

bool TryToPlace(Layout& layout, std::span<const std::shared_ptr<Texture2D>> textures) {
    // Starts every attempt afresh, with the results of the failed one wiped.
    layout.places.assign(textures.size(), {});
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const Image& image = PixelsOf(textures[i]);
        // With shrink 2 and padding 4, a width of 100 asks for 54. At least one texel is kept,
        // however strong the shrinking.
        layout.places[i].w = std::max(image.Width() / layout.shrink, 1) + layout.padding;
        layout.places[i].h = std::max(image.Height() / layout.shrink, 1) + layout.padding;
    }
    // The padding of the last row and column may hang over the edge.
    const int width = layout.width + layout.padding;
    // With as many nodes as the target is wide, the packer cannot run out of them.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, layout.height + layout.padding, nodes.data(), width);
    return stbrp_pack_rects(&context, layout.places.data(), static_cast<int>(textures.size())) != 0;
}

void MakeRoom(Layout& layout, int maxSize) {
    // A reference, so the growth is written to the layout. From 256 by 256 the sizes go 512 by
    // 256, 512 by 512 and so on up to maxSize; only then does shrink double, to a limit that ends
    // the caller's loop.
    int& shorter = layout.width <= layout.height ? layout.width : layout.height;
    if (shorter < maxSize) {
        shorter = std::min(shorter * 2, maxSize);
    } else if (layout.shrink < Image::kMaxSize) {
        layout.shrink *= 2;
    } else {
        throw Error("{} textures do not fit into one atlas", layout.places.size());
    }
}

Color Average(const Image& image, int left, int bottom, int size) {
    Color sum = Color::kClear;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            sum += image.Pixel(left + x, bottom + y);
        }
    }
    return sum / static_cast<float>(size * size);
}

} // namespace

std::vector<Rect> PackTextures(Texture2D& atlas,
                               std::span<const std::shared_ptr<Texture2D>> textures, int padding,
                               int maxSize) {
    maxSize = std::clamp(maxSize, 1, Image::kMaxSize);
    // The atlas's present size is the starting point and is never reduced, even if it exceeds
    // maxSize.
    Layout layout{atlas.Width(), atlas.Height(), std::clamp(padding, 0, maxSize)};
    while (!TryToPlace(layout, textures)) {
        MakeRoom(layout, maxSize);
    }

    Image packed(layout.width, layout.height);
    const Vector2 size(layout.width, layout.height);
    std::vector<Rect> rects;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        // The packer leaves the rectangles in their given order, so place i belongs to texture i.
        const stbrp_rect& place = layout.places[i];
        const Image& source = PixelsOf(textures[i]);
        const int width = place.w - layout.padding;
        const int height = place.h - layout.padding;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // With shrink 2, texel (3, 1) averages source columns 6 and 7 of rows 2 and 3.
                packed.SetPixel(
                    place.x + x, place.y + y,
                    Average(source, x * layout.shrink, y * layout.shrink, layout.shrink));
            }
        }
        // The padding is left out. In an atlas 512 wide, a texture 64 wide at 128 gets x 0.25 and
        // width 0.125.
        rects.push_back({place.x / size.x, place.y / size.y, width / size.x, height / size.y});
    }
    // Replaced last, so the atlas itself may be among the textures.
    atlas.SetPixels(std::move(packed));
    return rects;
}

} // namespace Vesk
