#pragma once

#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/text/TextPrinter.h"

#include <string>

namespace Vesk {

class UIFont;
class UISpriteEmotion;

// Shows a text. It is laid out when next needed, so sizes read right after a write are right.
class UILabel : public UIWidget {
public:
    // Scripts know these by number.
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    using Effect = TextEffect;

    static void Describe(Fields<UILabel>& fields);

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    // A label has one font: setting either kind drops the other.
    const std::shared_ptr<UIFont>& Font() const { return _font; }
    void SetFont(std::shared_ptr<UIFont> font);
    // Its own, or the one behind its font.
    std::shared_ptr<DynamicFont> TrueTypeFont() const;
    void SetTrueTypeFont(std::shared_ptr<DynamicFont> font);
    bool HasFont() const { return _font || _trueTypeFont; }

    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { Reflow(_fontSize, size); }
    FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style) { Reflow(_fontStyle, style); }
    Overflow GetOverflow() const { return _overflow; }
    void SetOverflow(Overflow overflow) { Reflow(_overflow, overflow); }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { Reflow(_alignment, alignment); }
    int SpacingX() const { return _spacingX; }
    void SetSpacingX(int spacing) { Reflow(_spacingX, spacing); }
    int SpacingY() const { return _spacingY; }
    void SetSpacingY(int spacing) { Reflow(_spacingY, spacing); }
    // 0 allows any number.
    int MaxLines() const { return _maxLines; }
    void SetMaxLines(int count) { Reflow(_maxLines, std::max(count, 0)); }
    bool UsesMarkup() const { return _markup; }
    void SetUsesMarkup(bool markup);

    Effect EffectStyle() const { return _effect; }
    void SetEffectStyle(Effect effect);
    const Color& EffectColor() const { return _effectColor; }
    void SetEffectColor(const Color& color) { Change(_effectColor, color); }
    Vector2 EffectDistance() const { return _effectDistance; }
    void SetEffectDistance(Vector2 distance) { Change(_effectDistance, distance); }
    bool AppliesGradient() const { return _applyGradient; }
    void SetApplyGradient(bool apply) { Change(_applyGradient, apply); }
    void SetGradientTop(const Color& color) { Change(_gradientTop, color); }
    void SetGradientBottom(const Color& color) { Change(_gradientBottom, color); }
    // Draws only what starts before that byte of the text, in the layout of the whole. None: all.
    void SetRevealed(std::optional<std::size_t> length) { Change(_revealed, length); }

    // Its font, spacing and room, for laying out other texts as it would.
    TextSettings Settings() const;
    const TextLayout& Layout() const;
    // Add this to a point of the layout to get the point in the label's space.
    Vector2 LayoutOrigin() const;
    Vector2 PrintedSize() const { return Layout().Size(); }
    // The text that fits, with a line feed at every break.
    std::string ProcessedText() const { return Layout().WrappedText(_text); }
    // Another text broken to this label's width, however long it gets.
    std::string Wrap(std::string_view text) const;
    // The target of the link under the point; empty when there is none.
    std::string UrlAt(const Vector3& worldPoint) const;

    // The companion that draws the symbols of a dynamic font.
    UISpriteEmotion* spriteEmotion() const;
    // Makes the companion unless there is one.
    void InitEmotion();
    // Fits the companion to the label.
    void ResetEmotion();
    void DelEmotion();

    UISurface Surface() const override;
    std::size_t CopyBytes() const override;
    // Takes the size of its text, as far as its overflow mode lets it.
    void MakePixelPerfect() override;

    // How many times any label has been laid out.
    static std::uint64_t LayoutCount();

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnFill(UIGeometry& geometry) override;
    glm::bvec2 FollowsContent() const override;
    void SettleSize() override;
    void OnResized() override;
    bool IsGeometryStale() const override;

private:
    template <typename T, typename Value>
    void Reflow(T& property, Value&& value) {
        if (Change(property, std::forward<Value>(value))) {
            _needsLayout = true;
        }
    }

    void Retext(std::string_view text, std::size_t room, bool markup, Effect effect);
    void HoldUnprinted();
    void ShrinkToFit(TextSettings settings);
    float BlockHeight() const;
    TextPaint Paint() const;
    float PixelsPerUnit() const;
    DynamicFont* ActiveDynamicFont() const;

    // What the geometry was printed for, and the fonts, which a frame reads together to learn
    // whether the geometry is stale.
    Ref<UIRoot> _root;
    float _printedDensity = 0;
    int _printedGeneration = 0;
    std::shared_ptr<UIFont> _font;
    std::shared_ptr<DynamicFont> _trueTypeFont;
    std::string _text;
    HeldBytes _textBytes;
    int _fontSize = 16;
    FontStyle _fontStyle = FontStyle::Normal;
    Overflow _overflow = Overflow::ShrinkContent;
    TextAlignment _alignment = TextAlignment::Automatic;
    int _spacingX = 0;
    int _spacingY = 0;
    int _maxLines = 0;
    bool _markup = true;
    Effect _effect = Effect::None;
    Color _effectColor{0, 0, 0, 1};
    Vector2 _effectDistance{1, 1};
    bool _applyGradient = false;
    Color _gradientTop{1, 1, 1, 1};
    Color _gradientBottom{0.7f, 0.7f, 0.7f, 1};
    std::optional<std::size_t> _revealed;
    Ref<UISpriteEmotion> _spriteEmotion;

    TextLayout _layout;
    bool _needsLayout = true;
    bool _takingSizeOfText = false;
};

VESK_ENUM_NAMES(UILabel::Overflow, ShrinkContent, ClampContent, ResizeFreely, ResizeHeight)

} // namespace Vesk
