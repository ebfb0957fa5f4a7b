/*
 * Turns a finished TextLayout into coloured quads appended to a UIGeometry. Print reserves room,
 * prints the items line by line, then lets AddEffect place shadow or outline copies behind the new
 * vertices. Glyphs and rules pass through AddInk, which applies tint and gradient; symbols bypass
 * it and, beside a dynamic font, go to the paint's spriteEmo instead. The text and settings must
 * be those the layout was built with, because symbols are matched again at their stored offsets.
 */
#include "platform/widgets/text/TextPrinter.h"

#include "platform/math/Scalar.h"
#include "platform/widgets/text/UIFont.h"
#include "platform/widgets/text/UISpriteEmotion.h"

namespace Vesk {
namespace {

// In font sizes, from the top of the line.
constexpr float kUnderlineDrop = 0.93f;
constexpr float kStrikeDrop = 0.52f;
constexpr float kSubscriptDrop = 0.35f;
constexpr float kSuperscriptDrop = -0.1f;
constexpr float kRuleThickness = 1.0f / 16;

// A shadow takes the first, a thin outline the diagonals, and a thick one all.
constexpr Vector2 kEffectDirections[] = {{1, -1}, {-1, 1}, {1, 1}, {-1, -1},
                                         {1, 0},  {-1, 0}, {0, 1}, {0, -1}};
// AddEffect uses a leading part of the directions, so the diagonals must stay the first four
// entries.
constexpr std::size_t kDiagonalCount = 4;
constexpr float kThickOutlinePixels = 1.5f;

UIEdges TexelsOf(const Glyph& glyph) {
    return {static_cast<float>(glyph.x), static_cast<float>(glyph.y),
            static_cast<float>(glyph.x + glyph.width), static_cast<float>(glyph.y + glyph.height)};
}

UIEdges FromTopLeft(Vector2 corner, Vector2 size) {
    return {corner.x, corner.y - size.y, corner.x + size.x, corner.y};
}

// Coordinates of solid ink; a bitmap font borrows the middle of its underscore.
std::optional<UIEdges> SolidUv(const TextSettings& settings) {
    Vector2 middle{};
    if (settings.dynamicFont) {
        middle = TexelsOf(settings.dynamicFont->SolidGlyph()).PointAt({0.5f, 0.5f});
    } else if (const BitmapFont::Glyph* underscore = settings.Bitmap()->Find('_')) {
        middle = underscore->uv.PointAt({0.5f, 0.5f});
    } else {
        return std::nullopt;
    }
    // All corners share one point, so the whole quad samples the same spot and is evenly filled at
    // any size.
    return UIEdges{middle.x, middle.y, middle.x, middle.y};
}

// Whole pixels, and at least one unless the distance is none.
float EffectPixels(float distance, float pixelsPerUnit) {
    if (distance == 0 || !Math::IsFinite(distance)) {
        return 0;
    }
    // At one pixel per unit, a distance of 0.1 rounds to 0 and is raised to 1, and -1.6 becomes
    // -2; the sign survives because the rounding works on the absolute value.
    return Math::Sign(distance) * std::max(std::round(std::abs(distance) * pixelsPerUnit), 1.0f);
}

} // namespace

TextPrinter::TextPrinter(UIGeometry& geometry, const TextSettings& settings, const TextPaint& paint)
    : _geometry(geometry), _settings(settings), _paint(paint) {}

void TextPrinter::Print(UIGeometry& geometry, std::string_view text, const TextSettings& settings,
                        const TextLayout& layout, const TextPaint& paint) {
    if (paint.spriteEmo) {
        paint.spriteEmo->clear();
    }
    // The geometry may already hold other vertices; the effect must copy only those added from
    // here on.
    const std::size_t firstVertex = geometry.size();
    TextPrinter printer(geometry, settings, paint);
    printer.Reserve(layout);
    printer.PrintLines(text, layout);
    printer.AddEffect(firstVertex);
}

void TextPrinter::PrintLines(std::string_view text, const TextLayout& layout) {
    std::size_t printed = 0;
    for (std::size_t index = 0; index < layout.Lines().size(); ++index) {
        const TextLayout::Line& line = layout.Lines()[index];
        _lineTop = layout.TopOf(index);
        for (const TextLayout::Item& item : layout.ItemsOf(line)) {
            // Offsets rise through the layout, so the first unrevealed item ends the printing.
            // Exactly kMaxGlyphs items pass, spaces included. QuadsOf repeats this condition, and
            // the two must stay alike for the reserved room to suffice.
            if (item.offset >= _paint.revealed || printed++ == kMaxGlyphs) {
                return;
            }
            const Vector2 pen{line.left + item.x, _lineTop};
            if (!item.isSymbol) {
                PrintCharacter(item, pen);
            } else if (const auto* sprite = _settings.MatchSymbol(text.substr(item.offset)).first) {
                PrintSymbol(*sprite, item, pen);
            }
        }
    }
}

void TextPrinter::PrintCharacter(const TextLayout::Item& item, Vector2 pen) {
    if (item.character > ' ') {
        Vector2 corner = pen;
        float scale = 1;
        if (item.look.script != 0) {
            // Positive drops lower the glyph, as y points up. At size 20 a subscript moves down by
            // 7 and a superscript up by 2. Only the corner moves; the pen stays, so rules keep to
            // the line.
            corner.y -=
                _settings.Size() * (item.look.script > 0 ? kSuperscriptDrop : kSubscriptDrop);
            scale = TextLayout::kScriptScale;
        }
        if (_settings.dynamicFont) {
            PrintDynamicGlyph(item, corner, scale);
        } else {
            PrintBitmapGlyph(item, corner, scale);
        }
    }
    // Outside the check for visible characters, so that a rule runs on through spaces.
    if (item.look.underline) {
        PrintRule(item, pen, kUnderlineDrop);
    }
    if (item.look.strike) {
        PrintRule(item, pen, kStrikeDrop);
    }
}

void TextPrinter::PrintDynamicGlyph(const TextLayout::Item& item, Vector2 pen, float scale) {
    DynamicFont& font = *_settings.dynamicFont;
    const float size = _settings.Size() * scale;
    const int wanted = Math::RoundToInt(size * _paint.pixelsPerUnit);
    const int rendered = std::clamp(wanted, 1, DynamicFont::kMaxRenderSize);
    const Glyph glyph = font.Render(item.character, rendered, item.look.style);
    if (glyph.width == 0) {
        return;
    }
    // At the wanted size a texel covers exactly one pixel, even after rounding: size 13 at 1.25
    // pixels per unit renders at 16 and uses 0.8, not 13 / 16. When the clamp changed the size,
    // the glyph is stretched to the size that the layout measured.
    const float texel =
        rendered == wanted ? 1 / _paint.pixelsPerUnit : size / static_cast<float>(rendered);
    // Only the origin is snapped; the glyph's offsets are whole texels, so at the wanted size its
    // edges fall on pixels as well.
    const Vector2 origin{Snap(pen.x), Snap(pen.y - font.Baseline(size))};
    const Vector2 corner = origin + Vector2(glyph.left, glyph.bottom + glyph.height) * texel;
    AddInk(FromTopLeft(corner, Vector2(glyph.width, glyph.height) * texel), TexelsOf(glyph),
           item.look);
}

void TextPrinter::PrintBitmapGlyph(const TextLayout::Item& item, Vector2 pen, float scale) {
    if (const BitmapFont::Glyph* glyph = _settings.Bitmap()->Find(item.character)) {
        const float texel = _settings.BitmapScale() * scale;
        // The glyph's vertical offset counts downwards while the layout's y points up, hence the
        // minus.
        const Vector2 corner = pen + Vector2{glyph->offset.x, -glyph->offset.y} * texel;
        AddInk(FromTopLeft(corner, glyph->size * texel), glyph->uv, item.look);
    }
}

void TextPrinter::PrintRule(const TextLayout::Item& item, Vector2 pen, float drop) {
    if (const std::optional<UIEdges> uv = SolidUv(_settings)) {
        const float size = _settings.Size();
        const float top = Snap(pen.y - size * drop);
        // Small text would round the thickness to nothing: size 6 at one pixel per unit gives
        // 0.375, which snaps to 0 and is raised to one pixel.
        const float thickness = std::max(Snap(size * kRuleThickness), 1 / _paint.pixelsPerUnit);
        // Includes the spacing after the item, so that the rules of neighbouring items meet.
        const float right = Snap(pen.x + item.advance + _settings.spacing.x);
        AddInk({Snap(pen.x), top - thickness, right, top}, *uv, item.look);
    }
}

void TextPrinter::PrintSymbol(const UISpriteData& sprite, const TextLayout::Item& item,
                              Vector2 pen) {
    const std::shared_ptr<UIAtlas>& atlas = _settings.font->Atlas();
    const float scale = _settings.SymbolScale(sprite);
    const Vector2 corner = pen + Vector2{sprite.padding.left, -sprite.padding.top} * scale;
    const UIEdges place = FromTopLeft(corner, Vector2(sprite.width, sprite.height) * scale);
    const ColorBytes white{255, 255, 255, item.look.color[3]};
    // A bitmap font's symbols can share the geometry with the glyphs. Beside a dynamic font they
    // need the atlas, so they are collected apart, and without a spriteEmo their place stays
    // blank.
    if (!_settings.atlasFont()) {
        AddQuad(_geometry, place, atlas->UvOf(sprite), white);
    } else if (_paint.spriteEmo) {
        _paint.spriteEmo->Init(atlas);
        _paint.spriteEmo->addData(place, atlas->UvOf(sprite), white);
    }
}

void TextPrinter::AddInk(const UIEdges& place, const UIEdges& uv, const TextLayout::Look& look) {
    Color color = Color::FromBytes(look.color[0], look.color[1], look.color[2], look.color[3]);
    if (!look.ignoreTint) {
        color *= _paint.tint;
    }
    AddQuad(_geometry, place, uv, InkBytes(color));
    if (!_paint.gradient) {
        return;
    }
    for (UIVertex& vertex : std::span(_geometry).last(4)) {
        // The fraction runs from the top of the line over one font size: a vertex 8 below the top
        // at size 16 gets 0.5. Characters of any height thus share one gradient across the line.
        const float down = (_lineTop - vertex.position.y) / _settings.Size();
        vertex.color =
            InkBytes(color * Math::Lerp(_paint.gradient->top, _paint.gradient->bottom, down));
    }
}

std::size_t TextPrinter::MostCopies(TextEffect effect) {
    switch (effect) {
    case TextEffect::Shadow:
        return 2;
    case TextEffect::Outline:
        // The most an outline can need, text included, since the thickness is not known here.
        return 1 + std::size(kEffectDirections);
    default:
        return 1;
    }
}

// Besides the text.
std::size_t TextPrinter::EffectCopies() const {
    if (_paint.effect != TextEffect::Outline) {
        return _paint.effect == TextEffect::Shadow ? 1 : 0;
    }
    const Vector2 pixels = EffectShift();
    // The shifts are whole pixels, so the limit separates one pixel from two or more.
    const bool thick = std::max(std::abs(pixels.x), std::abs(pixels.y)) > kThickOutlinePixels;
    return thick ? std::size(kEffectDirections) : kDiagonalCount;
}

// Room for the most that the layout prints, so that the geometry holds no more than the label was
// admitted for.
void TextPrinter::Reserve(const TextLayout& layout) {
    constexpr std::size_t kVerticesPerQuad = 4;
    const std::size_t quads = QuadsOf(layout);
    // Ten quads with a thin outline reserve 10 * 4 * 5 = 200 vertices. The count is an upper
    // bound, since spaces are counted but print no glyph.
    _geometry.reserve(_geometry.size() + quads * kVerticesPerQuad * (1 + EffectCopies()));
}

// The glyphs and rules of what PrintLines prints, as far as it goes.
std::size_t TextPrinter::QuadsOf(const TextLayout& layout) const {
    std::size_t printed = 0;
    std::size_t quads = 0;
    for (const TextLayout::Line& line : layout.Lines()) {
        for (const TextLayout::Item& item : layout.ItemsOf(line)) {
            if (item.offset >= _paint.revealed || printed++ == kMaxGlyphs) {
                return quads;
            }
            quads += 1 + static_cast<std::size_t>(item.look.underline) +
                     static_cast<std::size_t>(item.look.strike);
        }
    }
    return quads;
}

Vector2 TextPrinter::EffectShift() const {
    return {EffectPixels(_paint.effectDistance.x, _paint.pixelsPerUnit),
            EffectPixels(_paint.effectDistance.y, _paint.pixelsPerUnit)};
}

// Puts shifted copies of the text behind it.
void TextPrinter::AddEffect(std::size_t firstVertex) {
    const std::size_t copies = EffectCopies();
    if (copies == 0) {
        return;
    }
    const Vector2 pixels = EffectShift();
    const std::size_t count = _geometry.size() - firstVertex;
    _geometry.resize(_geometry.size() + count * copies);
    const std::span<UIVertex> all = std::span(_geometry).subspan(firstVertex);
    // Later vertices are drawn over earlier ones, so the text moves to the end and the copies fill
    // the space before it, overwriting the original. The spans are taken after the resize, which
    // may move the storage. With at least one copy the two ranges do not overlap.
    const std::span<UIVertex> front = all.last(count);
    std::ranges::copy(all.first(count), front.begin());

    const ColorBytes color = InkBytes(_paint.effectColor);
    auto next = all.begin();
    for (const Vector2 direction : std::span(kEffectDirections, copies)) {
        // Back from pixels to units: a shadow at distance (1, 1) and two pixels per unit has (2,
        // 2) pixels and shifts by (1, -1), to the right and down.
        const Vector2 shift = direction * pixels / _paint.pixelsPerUnit;
        for (const UIVertex& vertex : front) {
            // Faded text gets an equally fainter effect: alphas of 128 and 128 give 64.
            const auto alpha = static_cast<std::uint8_t>(color[3] * vertex.color[3] / 255);
            *next++ = {vertex.position + shift, vertex.uv, {color[0], color[1], color[2], alpha}};
        }
    }
}

ColorBytes TextPrinter::InkBytes(const Color& color) const {
    ColorBytes bytes = color.ToBytes();
    // A bitmap font is drawn like an image, for which pure black would mean grey.
    if (!_settings.dynamicFont) {
        bytes[2] = std::max<std::uint8_t>(bytes[2], 1);
    }
    return bytes;
}

float TextPrinter::Snap(float units) const {
    // Halves go up on both sides of zero, unlike with std::round, so positions one pixel apart
    // stay one pixel apart. At two pixels per unit, 1.3 becomes 1.5.
    return std::floor(units * _paint.pixelsPerUnit + 0.5f) / _paint.pixelsPerUnit;
}

} // namespace Vesk
