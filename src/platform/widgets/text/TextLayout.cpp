/*
 * Breaks a text with markup into lines of positioned items and answers where carets, ranges and
 * points fall in them. Build resets the result and drives a Builder: Run steps through the text,
 * Place puts items at the pen and EndLine closes lines, until the text or the line limit ends.
 * Align comes last because it needs the final line widths. The items of all lines lie in one
 * vector in text order, and lines hold index ranges into it; the binary searches in the queries
 * rely on that order. Offsets passed to the queries must refer to the text of the latest Build.
 */
#include "platform/widgets/text/TextLayout.h"

#include "platform/base/Text.h"
#include "platform/math/Scalar.h"
#include "platform/widgets/text/Markup.h"
#include "platform/widgets/text/UIFont.h"

#include <utility>

namespace Vesk {
namespace {

// Sums of advances are inexact, and a text must fit the width that it was measured to have.
constexpr float kSlack = 0.01f;

constexpr char32_t kFirstIdeographic = 0x2e80;
constexpr std::u32string_view kNeverStartsLine = U" ,.!?:;)]}%，。！？：；、）》」』】”’…";
constexpr std::u32string_view kNeverEndsLine = U"([{（《「『【“‘";

bool MayBreakBetween(const TextLayout::Item& before, const TextLayout::Item& after) {
    // These two rules win over the permissions below. A space never starts a line, so it stays
    // with the word before it and the break comes after it.
    if (kNeverStartsLine.find(after.character) != std::u32string_view::npos ||
        kNeverEndsLine.find(before.character) != std::u32string_view::npos) {
        return false;
    }
    return before.character == ' ' || before.isSymbol || after.isSymbol ||
           before.character >= kFirstIdeographic || after.character >= kFirstIdeographic;
}

FontStyle WithFlag(FontStyle style, FontStyle flag, bool on) {
    const int others = static_cast<int>(style) & ~static_cast<int>(flag);
    return static_cast<FontStyle>(others | (on ? static_cast<int>(flag) : 0));
}

bool HasFlag(FontStyle style, FontStyle flag) {
    return WithFlag(style, flag, true) == style;
}

} // namespace

const BitmapFont* TextSettings::Bitmap() const {
    return font && !dynamicFont ? font->GetBitmapFont() : nullptr;
}

float TextSettings::BitmapScale() const {
    // A bitmap font made at size 32 and shown at font size 16 gives 0.5.
    return Bitmap() ? Size() / static_cast<float>(Bitmap()->size) : 1;
}

float TextSettings::SymbolScale(const UISpriteData& sprite) const {
    return atlasFont() ? LineHeight() / sprite.PaddedSize().y : BitmapScale();
}

std::pair<const UISpriteData*, std::size_t> TextSettings::MatchSymbol(std::string_view text) const {
    const UISymbol* symbol = font && markup ? font->MatchSymbol(text) : nullptr;
    if (!symbol) {
        return {nullptr, 0};
    }
    return {font->Atlas()->FindSprite(symbol->spriteName), symbol->sequence.size()};
}

// One pass over the text. A line that overflows hands its last word to the next.
class TextLayout::Builder {
public:
    // At least one line is allowed, however low the height. With a line height of 16, a height of
    // 50 gives 50.01 / 16, so three lines; the slack keeps a height of just under 48 from losing
    // its third. A positive maxLines can only lower the limit.
    Builder(TextLayout& layout, std::string_view text, const TextSettings& settings)
        : _layout(layout),
          _items(layout._items),
          _text(text),
          _settings(settings),
          _lineLimit(
              std::max(Math::FloorToInt((settings.height + kSlack) / settings.LineHeight()), 1)) {
        if (settings.maxLines > 0) {
            _lineLimit = std::min(_lineLimit, settings.maxLines);
        }
        _look.style = settings.style;
    }

    void Run() {
        while (_offset < _text.size()) {
            if (!Step()) {
                _layout._fits = false;
                return;
            }
        }
        // The last line has no line feed to close it. This also gives an empty text its one empty
        // line, where a caret can stand.
        EndLine(_items.size(), _text.size(), _text.size(), false);
    }

    void Align() {
        // With unlimited width there is no edge to align to, so the widest line serves as the
        // room.
        const float room = std::isfinite(_settings.width) ? _settings.width : _layout._size.x;
        for (Line& line : _layout._lines) {
            const float spare = room - line.width;
            if (_settings.alignment == TextAlignment::Center) {
                line.left = spare / 2;
            } else if (_settings.alignment == TextAlignment::Right) {
                line.left = spare;
            } else if (_settings.alignment == TextAlignment::Justified &&
                       (line.wrapped || _layout._lines.size() == 1)) {
                Spread(line, spare);
            }
        }
    }

private:
    // Takes one tag, line feed, symbol or character. False when the room has run out.
    bool Step() {
        if (const auto tag = _settings.markup ? Markup::Parse(_text, _offset) : std::nullopt) {
            // Apply must run before the offset moves on, because a link is identified by the
            // offset of its opening bracket.
            Apply(*tag);
            _offset += tag->length;
            return true;
        }
        if (_text[_offset] == '\n') {
            ++_offset;
            return EndLine(_items.size(), _offset - 1, _offset, false);
        }
        return Place(ReadItem());
    }

    void Apply(const Markup::Tag& tag) {
        const bool on = !tag.closes;
        switch (tag.kind) {
        case Markup::Kind::Color:
            ApplyColor(tag);
            break;
        case Markup::Kind::Bold:
            ApplyStyle(FontStyle::Bold, on);
            break;
        case Markup::Kind::Italic:
            ApplyStyle(FontStyle::Italic, on);
            break;
        case Markup::Kind::Underline:
            _look.underline = on;
            break;
        case Markup::Kind::Strike:
            _look.strike = on;
            break;
        case Markup::Kind::Sub:
            _look.script = on ? -1 : 0;
            break;
        case Markup::Kind::Sup:
            _look.script = on ? 1 : 0;
            break;
        case Markup::Kind::IgnoreTint:
            _look.ignoreTint = on;
            break;
        case Markup::Kind::Link:
            _look.link = on ? static_cast<int>(_offset) : -1;
            break;
        }
    }

    void ApplyStyle(FontStyle flag, bool on) {
        // A closing tag cannot take away what the settings ask for: "[/b]" in a label whose own
        // style is bold leaves the text bold.
        _look.style = WithFlag(_look.style, flag, on || HasFlag(_settings.style, flag));
    }

    void ApplyColor(const Markup::Tag& tag) {
        std::vector<ColorBytes>& outer = _layout._colorStack;
        if (!tag.closes) {
            // Colours nest: the outer one is pushed while the tag's takes over. In
            // "[ff0000]a[00ff00]b[-]c" the "c" is red again. A "[-]" with nothing on the stack
            // changes nothing.
            outer.push_back(std::exchange(_look.color, tag.color));
        } else if (!outer.empty()) {
            _look.color = outer.back();
            outer.pop_back();
        }
    }

    Item ReadItem() {
        Item item{.offset = static_cast<std::uint32_t>(_offset), .look = _look};
        // Symbols are tried before characters, since their sequences consist of ordinary text. A
        // sequence without a sprite is read as characters.
        if (const auto [sprite, length] = _settings.MatchSymbol(_text.substr(_offset)); sprite) {
            item.isSymbol = true;
            item.advance = sprite->PaddedSize().x * _settings.SymbolScale(*sprite);
            _offset += length;
        } else {
            const char32_t character = Text::DecodeNext(_text, _offset);
            // A tab becomes a space for measuring and breaking, while the item's length still
            // covers the byte in the text.
            item.character = character == '\t' ? U' ' : character;
            item.advance = AdvanceOf(item.character);
        }
        item.length = static_cast<std::uint32_t>(_offset) - item.offset;
        return item;
    }

    float AdvanceOf(char32_t character) const {
        if (character < ' ') {
            return 0;
        }
        const float scale = _look.script != 0 ? kScriptScale : 1;
        if (_settings.dynamicFont) {
            return _settings.dynamicFont->Advance(character, _settings.Size() * scale, _look.style);
        }
        // Bitmap cannot be null here: Build passes text on only when there is a font of one kind,
        // and the dynamic one was ruled out above. A character without a glyph takes no room.
        const BitmapFont::Glyph* glyph = _settings.Bitmap()->Find(character);
        return glyph ? glyph->advance * _settings.BitmapScale() * scale : 0;
    }

    float PenFor(const Item& item) const {
        if (IsLineEmpty()) {
            return 0;
        }
        const Item& last = _items.back();
        const BitmapFont* bitmap = _settings.Bitmap();
        // Kerning is in texels of the bitmap font and is scaled below; for a dynamic font only the
        // spacing separates two items.
        const float kerning = bitmap ? bitmap->Kerning(last.character, item.character) : 0;
        return last.x + last.advance + _settings.spacing.x + kerning * _settings.BitmapScale();
    }

    bool Place(Item item) {
        // This repeats because a word that moved down may still not fit together with the item. An
        // empty line takes the item however wide it is, which ends the loop; Build then notices
        // the excess width.
        while (!IsLineEmpty() && PenFor(item) + item.advance > _settings.width + kSlack) {
            if (item.character == ' ') {
                // A space that overflows is not stored. It ends the line, and the next one begins
                // after it.
                return EndLine(_items.size(), item.offset, _offset, true);
            }
            if (!WrapBefore(item)) {
                return false;
            }
        }
        item.x = PenFor(item);
        _items.push_back(item);
        return true;
    }

    // The first item of the word that the next item continues; the line's first when it is all one.
    std::size_t StartOfWord(const Item& next) const {
        // Walks back while no break is allowed between neighbours. For "to wor" followed by "l" it
        // passes "r", "o" and "w" and stops after the space, returning index 3.
        std::size_t start = _items.size();
        const Item* after = &next;
        while (start > _line.firstItem && !MayBreakBetween(_items[start - 1], *after)) {
            after = &_items[--start];
        }
        return start;
    }

    bool WrapBefore(const Item& next) {
        // No word can move on from the last line, so that one is filled to its end.
        std::size_t cut = IsLastLine() ? _items.size() : StartOfWord(next);
        // The word fills the whole line, or this is the last line's cut at the end of a single
        // word's items only if the line were empty, which Place rules out; so the word is split
        // before the next item.
        if (cut == _line.firstItem) {
            cut = _items.size();
            _layout._splitsWords = true;
        }
        const Item& last = _items[cut - 1];
        const std::size_t after = last.offset + last.length;
        if (last.character == ' ') {
            // The space at the break is removed from the items and left outside the line's range.
            // The positions after it stay valid because EndLine shifts the moved items by the x of
            // the first one. `last` must not be used after the erase.
            _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(--cut));
            return EndLine(cut, after - 1, after, true);
        }
        return EndLine(cut, after, after, true);
    }

    // Items from `endItem` on move to the next line. False when there may be no next line.
    bool EndLine(std::size_t endItem, std::size_t end, std::size_t nextBegin, bool wrapped) {
        // Read before the push below, which changes the count that IsLastLine looks at.
        const bool wasLast = IsLastLine();
        _line.endItem = endItem;
        _line.end = end;
        _line.wrapped = wrapped;
        if (endItem > _line.firstItem) {
            // Negative spacing can put the end of the last item left of the origin, so the width
            // is kept from going below zero.
            _line.width = std::max(_items[endItem - 1].x + _items[endItem - 1].advance, 0.0f);
        }
        _layout._size.x = std::max(_layout._size.x, _line.width);
        _layout._lines.push_back(_line);

        _line = {.firstItem = endItem, .begin = nextBegin};
        // Items that move down keep their distances and start at zero: x positions of 30 and 38
        // become 0 and 8.
        const float shift = endItem < _items.size() ? _items[endItem].x : 0;
        for (Item& item : std::span(_items).subspan(endItem)) {
            item.x -= shift;
        }
        return !wasLast;
    }

    void Spread(Line& line, float spare) {
        const std::size_t count = line.endItem - line.firstItem;
        if (count < 2 || spare <= 0) {
            return;
        }
        // The first item stays and the last moves by all of the spare room: five items with 12 to
        // spare get gaps of 3 and move by 0, 3, 6, 9 and 12.
        const float gap = spare / static_cast<float>(count - 1);
        for (std::size_t i = 0; i < count; ++i) {
            _items[line.firstItem + i].x += gap * static_cast<float>(i);
        }
        line.width += spare;
    }

    bool IsLineEmpty() const { return _items.size() == _line.firstItem; }
    bool IsLastLine() const { return std::ssize(_layout._lines) + 1 >= _lineLimit; }

    TextLayout& _layout;
    std::vector<Item>& _items;
    std::string_view _text;
    const TextSettings& _settings;
    int _lineLimit;
    std::size_t _offset = 0;
    Line _line;
    Look _look;
};

void TextLayout::Build(std::string_view text, const TextSettings& settings) {
    _items.clear();
    _lines.clear();
    _colorStack.clear();
    _size = {0, 0};
    _fontSize = settings.Size();
    _lineHeight = settings.LineHeight();
    _splitsWords = false;

    const bool canShow =
        (settings.dynamicFont || settings.Bitmap()) && _fontSize > 0 && settings.width > 0;
    _fits = canShow || text.empty();
    // Without a usable font or room, the Builder gets an empty text. It then makes one empty line
    // and never measures a character, which would need a font.
    Builder builder(*this, canShow ? text : std::string_view(), settings);
    builder.Run();
    builder.Align();
    if (canShow && !text.empty()) {
        _size.y = static_cast<float>(_lines.size()) * _lineHeight;
        // Run may already have cleared the flag for text left over. The sizes are checked too,
        // since a single wide item or the one guaranteed line can exceed the room.
        _fits = _fits && _size.x <= settings.width + kSlack && _size.y <= settings.height + kSlack;
    }
}

std::span<const TextLayout::Item> TextLayout::ItemsOf(const Line& line) const {
    return std::span(_items).subspan(line.firstItem, line.endItem - line.firstItem);
}

std::string TextLayout::WrappedText(std::string_view text) const {
    std::string wrapped;
    for (const Line& line : _lines) {
        if (&line != &_lines.front()) {
            wrapped += '\n';
        }
        // The range leaves out the line feed or space at the break, so the separator added above
        // replaces it. Tags inside the range are copied as they stand.
        wrapped += text.substr(line.begin, line.end - line.begin);
    }
    return wrapped;
}

UIEdges TextLayout::CaretAt(std::size_t offset) const {
    if (_lines.empty()) {
        return {};
    }
    // Finds the last line that begins at or before the offset: with begins 0, 6 and 12, offset 6
    // belongs to the second line. The first line begins at 0, so the subtraction cannot go below
    // zero.
    const auto next = std::ranges::upper_bound(_lines, offset, {}, &Line::begin);
    const auto index = static_cast<std::size_t>(next - _lines.begin()) - 1;
    const float x = CaretX(_lines[index], offset);
    return {x, TopOf(index) - _fontSize, x, TopOf(index)};
}

std::size_t TextLayout::OffsetAt(Vector2 point) const {
    if (_lines.empty()) {
        return 0;
    }
    const Line& line = _lines[LineAt(point.y)];
    for (const Item& item : ItemsOf(line)) {
        // The middle of an item decides: left of it the caret goes before the item, right of it
        // the next item is tried, and past them all the line's end is taken.
        if (point.x < line.left + item.x + item.advance / 2) {
            return item.offset;
        }
    }
    return line.end;
}

std::vector<UIEdges> TextLayout::RangeEdges(std::size_t begin, std::size_t end) const {
    std::vector<UIEdges> edges;
    for (std::size_t index = 0; index < _lines.size(); ++index) {
        const Line& line = _lines[index];
        // Lines that only touch the range, and empty lines, give no rectangle. CaretX limits the
        // rest: a begin before the line gives its first item, an end past it the line's right
        // edge.
        if (std::max(begin, line.begin) < std::min(end, line.end)) {
            const float top = TopOf(index);
            edges.push_back({CaretX(line, begin), top - _fontSize, CaretX(line, end), top});
        }
    }
    return edges;
}

const TextLayout::Item* TextLayout::ItemAt(Vector2 point) const {
    if (_lines.empty() || point.y > 0 || point.y < -_size.y) {
        return nullptr;
    }
    const Line& line = _lines[LineAt(point.y)];
    const float x = point.x - line.left;
    if (x < 0) {
        return nullptr;
    }
    const std::span<const Item> items = ItemsOf(line);
    // The first item whose right edge reaches the point wins, so the gap that spacing leaves
    // between two items belongs to the second.
    const auto found =
        std::ranges::find_if(items, [&](const Item& item) { return x <= item.x + item.advance; });
    return found != items.end() ? &*found : nullptr;
}

std::size_t TextLayout::LineAt(float y) const {
    // A point below the text gets the last line. Callers must have checked that there are lines,
    // or the subtraction would wrap around.
    return std::min(Math::Saturate<std::size_t>(-y / _lineHeight), _lines.size() - 1);
}

float TextLayout::CaretX(const Line& line, std::size_t offset) const {
    const std::span<const Item> items = ItemsOf(line);
    // An offset inside a tag has no item of its own and gets the x of the next item in the line,
    // or the line's right edge when none follows.
    const auto next = std::ranges::lower_bound(items, offset, {}, &Item::offset);
    return line.left + (next != items.end() ? next->x : line.width);
}

} // namespace Vesk
