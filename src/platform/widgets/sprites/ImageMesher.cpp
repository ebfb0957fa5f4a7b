/*
 * Turns a rectangle, a picture and a style into quads, and appends them to the caller's geometry.
 * MeshImage turns away an empty place or picture, then builds a Mesher, which cuts both axes at
 * the borders before it runs the path for the style's type. Slices and plain tiling both end in
 * AddTiles; fills go through one bar or through a run of quarter turns. Positions and texture
 * coordinates are cut by the same shares throughout, so a partial tile or fill crops the picture
 * and does not squeeze it.
 */
#include "platform/widgets/sprites/ImageMesher.h"

#include "platform/math/Scalar.h"

namespace Vesk {
namespace {

// Beyond this the tiles grow instead.
constexpr int kMaxTilesEachWay = 128;
// TileCount answers 1 for this, so the part is stretched over its length as a single tile.
constexpr float kNoTiling = 0;

// A quarter turn of a radial fill, from one edge of a cell to the other, in shares of the place.
struct Sector {
    Vector2 origin;
    // Both edges are offsets from the origin, not positions; their sum leads to the cell's far
    // corner.
    Vector2 from;
    Vector2 to;
};

constexpr Sector kQuarter[] = {{{0, 0}, {1, 0}, {0, 1}}};
// Sectors are listed anticlockwise, and one's "to" is the next one's "from". AddSweep relies on
// this to join them without a gap.
constexpr Sector kHalf[] = {{{0.5f, 0}, {0.5f, 0}, {0, 1}}, {{0.5f, 0}, {0, 1}, {-0.5f, 0}}};
constexpr Sector kWhole[] = {{{0.5f, 0.5f}, {0, 0.5f}, {-0.5f, 0}},
                             {{0.5f, 0.5f}, {-0.5f, 0}, {0, -0.5f}},
                             {{0.5f, 0.5f}, {0, -0.5f}, {0.5f, 0}},
                             {{0.5f, 0.5f}, {0.5f, 0}, {0, 0.5f}}};

// One axis of a picture cut in three: four positions, and their texture coordinates.
struct Cuts {
    std::array<float, 4> place;
    std::array<float, 4> uv;
    float tile; // the natural length of the middle part
};

Cuts Cut(Vector2 place, Vector2 uv, float size, Vector2 border) {
    // Borders that do not fit shrink together.
    const float total = border.x + border.y;
    const float room = std::max(place.y - place.x, 0.0f);
    // For example, borders of 30 and 10 in a room of 20 are drawn as 15 and 5, which leaves no
    // middle.
    const Vector2 drawn = total > room ? border * (room / total) : border;
    // Texture borders keep their full share even when the drawn ones shrink, so the whole border
    // art still shows. With coordinates from 0 to 0.5, a size of 100 and a border of 20, the share
    // is 0.1. On a flipped axis the difference is negative, and the cuts run backwards as they
    // should. The size must not be zero.
    const Vector2 uvBorder = border * ((uv.y - uv.x) / size);
    return {{place.x, place.x + drawn.x, place.y - drawn.y, place.y},
            {uv.x, uv.x + uvBorder.x, uv.y - uvBorder.y, uv.y},
            size - total};
}

class Mesher {
public:
    Mesher(UIGeometry& geometry, const UIEdges& place, const ImageSource& source,
           const ImageStyle& style, ColorBytes color)
        : _geometry(geometry),
          _place(place),
          _uv(source.uv),
          _style(style),
          _color(color),
          _x(Cut({place.left, place.right}, {_uv.left, _uv.right}, source.size.x,
                 {source.border.left, source.border.right})),
          _y(Cut({place.bottom, place.top}, {_uv.bottom, _uv.top}, source.size.y,
                 {source.border.bottom, source.border.top})) {}

    void Run() {
        switch (_style.type) {
        case ImageType::Sliced:
        case ImageType::Advanced:
            AddSlices();
            break;
        case ImageType::Tiled:
            // The middle of the picture alone is repeated over the whole place; the borders are
            // not drawn.
            AddTiles(_place, {_x.uv[1], _y.uv[1], _x.uv[2], _y.uv[2]}, {_x.tile, _y.tile});
            break;
        case ImageType::Filled:
            AddFill();
            break;
        default:
            AddQuad(_geometry, _place, _uv, _color);
        }
    }

private:
    // Column 0 is the left and row 0 the bottom, following the order in which the axes were cut.
    SliceType SliceAt(int column, int row) const {
        const bool middleColumn = column == 1;
        const bool middleRow = row == 1;
        if (_style.type == ImageType::Sliced) {
            const bool hollow = middleColumn && middleRow && !_style.fillCenter;
            return hollow ? SliceType::Invisible : SliceType::Sliced;
        }
        // For the middle column or row these hold the right or top type, which the branch below
        // does not use.
        const SliceType side = column == 0 ? _style.left : _style.right;
        const SliceType end = row == 0 ? _style.bottom : _style.top;
        if (middleColumn || middleRow) {
            return !middleColumn ? side : !middleRow ? end : _style.center;
        }
        // A corner belongs to two sides and goes when either of them is hidden. Otherwise it is
        // drawn as one piece, even between tiled sides.
        const bool hidden = side == SliceType::Invisible || end == SliceType::Invisible;
        return hidden ? SliceType::Invisible : SliceType::Sliced;
    }

    void AddSlices() {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const SliceType type = SliceAt(column, row);
                if (type == SliceType::Invisible) {
                    continue;
                }
                const bool tiled = type == SliceType::Tiled;
                // Tiling runs along the middle part of an axis only: a tiled left side repeats
                // upwards but keeps its border width, and a tiled centre repeats both ways.
                AddTiles({_x.place[column], _y.place[row], _x.place[column + 1], _y.place[row + 1]},
                         {_x.uv[column], _y.uv[row], _x.uv[column + 1], _y.uv[row + 1]},
                         {tiled && column == 1 ? _x.tile : kNoTiling,
                          tiled && row == 1 ? _y.tile : kNoTiling});
            }
        }
    }

    // How many tiles cover the length; the last may be a part of one.
    static float TileCount(float length, float tile) {
        // A length of 100 with tiles of 30 gives 3.33, drawn as four tiles. A middle with no
        // length left by the borders gives 1, which also avoids dividing by zero.
        return tile > 0 ? std::min(length / tile, float{kMaxTilesEachWay}) : 1;
    }

    void AddTiles(const UIEdges& place, const UIEdges& uv, Vector2 tile) {
        // Zero borders make empty slices, which end here. Written as a negation, the test also
        // turns away NaN.
        if (!(place.Width() > 0 && place.Height() > 0)) {
            return;
        }
        const Vector2 count{TileCount(place.Width(), tile.x), TileCount(place.Height(), tile.y)};
        for (int row = 0; row < Math::CeilToInt(count.y); ++row) {
            for (int column = 0; column < Math::CeilToInt(count.x); ++column) {
                const Vector2 start(column, row);
                // This is 1 except in the last column or row, where it is the remainder: with a
                // count of 3.33 the fourth tile starts at 3 and gets 0.33 of the picture.
                const Vector2 part = glm::min(count - start, 1.0f);
                AddQuad(_geometry, place.Part(start / count, (start + part) / count),
                        uv.Part({0, 0}, part), _color);
            }
        }
    }

    void AddFill() {
        if (_style.fillAmount <= 0) {
            return;
        }
        switch (_style.fillDirection) {
        case FillDirection::Horizontal:
            AddBar(0);
            break;
        case FillDirection::Vertical:
            AddBar(1);
            break;
        case FillDirection::Radial90:
            AddSweep(kQuarter);
            break;
        case FillDirection::Radial180:
            AddSweep(kHalf);
            break;
        default:
            AddSweep(kWhole);
        }
    }

    // Axis 0 is horizontal and 1 vertical. An inverted amount of 0.25 keeps the shares from 0.75
    // to 1.
    void AddBar(int axis) {
        const float amount = std::min(_style.fillAmount, 1.0f);
        Vector2 from{0, 0};
        Vector2 to{1, 1};
        if (_style.invert) {
            from[axis] = 1 - amount;
        } else {
            to[axis] = amount;
        }
        AddQuad(_geometry, _place.Part(from, to), _uv.Part(from, to), _color);
    }

    // Anticlockwise; when inverted, clockwise from the other end.
    void AddSweep(std::span<const Sector> sectors) {
        // An amount of 0.6 over four sectors is 2.4 quarters: two full ones, then one with a share
        // of 0.4.
        float quarters = _style.fillAmount * static_cast<float>(sectors.size());
        for (std::size_t i = 0; i < sectors.size() && quarters > 0; ++i) {
            Sector sector = sectors[_style.invert ? sectors.size() - 1 - i : i];
            if (_style.invert) {
                // Taking the sectors from last to first is not enough: each must also start at the
                // edge where the one before it ended.
                std::swap(sector.from, sector.to);
            }
            AddSector(sector, std::min(quarters, 1.0f));
            quarters -= 1;
        }
    }

    void AddSector(const Sector& sector, float share) {
        const auto& [origin, from, to] = sector;
        const bool pastCorner = share > 0.5f;
        // The sweep's edge meets the cell's border at the tangent of its angle, and half a quarter
        // turn reaches the corner, where that is 1. Beyond it the distance is measured back from
        // the other edge: shares of 0.25 and 0.75 both reach 0.41, the first along "to" from
        // "from", the second along "from" from "to".
        const float reach = std::tan(std::min(share, 1 - share) * Math::kPi / 2);
        const Vector2 tip = pastCorner ? to + from * reach : from + to * reach;
        // Four points are always added, to keep to quads. Up to the corner the last two coincide,
        // which leaves a triangle.
        for (const Vector2 step : {Vector2{0, 0}, from, pastCorner ? from + to : tip, tip}) {
            _geometry.push_back(
                {_place.PointAt(origin + step), _uv.PointAt(origin + step), _color});
        }
    }

    UIGeometry& _geometry;
    const UIEdges& _place;
    // Must stay declared ahead of the cuts, since members are initialised in this order and the
    // cuts read it.
    const UIEdges& _uv;
    const ImageStyle& _style;
    ColorBytes _color;
    Cuts _x;
    Cuts _y;
};

} // namespace

// Borders and padding change sides along with the coordinates, so that slicing and placing still
// follow the art.
ImageSource ImageSource::Flipped(ImageFlip flip) const {
    ImageSource flipped = *this;
    if (flip == ImageFlip::Horizontally || flip == ImageFlip::Both) {
        std::swap(flipped.uv.left, flipped.uv.right);
        std::swap(flipped.border.left, flipped.border.right);
        std::swap(flipped.padding.left, flipped.padding.right);
    }
    if (flip == ImageFlip::Vertically || flip == ImageFlip::Both) {
        std::swap(flipped.uv.bottom, flipped.uv.top);
        std::swap(flipped.border.bottom, flipped.border.top);
        std::swap(flipped.padding.bottom, flipped.padding.top);
    }
    return flipped;
}

void MeshImage(UIGeometry& geometry, const UIEdges& place, const ImageSource& source,
               const ImageStyle& style, ColorBytes color) {
    // Cut divides by the size, so a picture without one must not get past here.
    if (place.Width() > 0 && place.Height() > 0 && source.size.x > 0 && source.size.y > 0) {
        Mesher(geometry, place, source, style, color).Run();
    }
}

} // namespace Vesk
