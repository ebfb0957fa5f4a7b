#pragma once

#include "platform/widgets/core/UIGeometry.h"
#include "platform/widgets/sprites/UIAtlas.h"

namespace Vesk {

// Scripts and templates know these by number.
enum class ImageType { Simple, Sliced, Tiled, Filled, Advanced };
enum class ImageFlip { Nothing, Horizontally, Vertically, Both };
enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// How an advanced image draws its centre or one of its sides.
enum class SliceType { Invisible, Sliced, Tiled };

VESK_ENUM_NAMES(ImageType, Simple, Sliced, Tiled, Filled, Advanced)
VESK_ENUM_NAMES(ImageFlip, Nothing, Horizontally, Vertically, Both)
VESK_ENUM_NAMES(FillDirection, Horizontal, Vertical, Radial90, Radial180, Radial360)
VESK_ENUM_NAMES(SliceType, Invisible, Sliced, Tiled)

struct ImageStyle {
    ImageType type = ImageType::Simple;
    ImageFlip flip = ImageFlip::Nothing;
    FillDirection fillDirection = FillDirection::Radial360;
    float fillAmount = 1;
    bool invert = false;
    bool fillCenter = true;
    SliceType center = SliceType::Sliced;
    SliceType left = SliceType::Sliced;
    SliceType right = SliceType::Sliced;
    SliceType bottom = SliceType::Sliced;
    SliceType top = SliceType::Sliced;
};

// A picture in a texture. All but the coordinates are in interface units.
struct ImageSource {
    UIEdges uv;
    Vector2 size;
    UIMargins border;
    UIMargins padding;

    Vector2 PaddedSize() const { return size + padding.Total(); }
    ImageSource Flipped(ImageFlip flip) const;
};

// Appends the quads that spread the picture over the place. The source is already flipped.
void MeshImage(UIGeometry& geometry, const UIEdges& place, const ImageSource& source,
               const ImageStyle& style, ColorBytes color);

} // namespace Vesk
