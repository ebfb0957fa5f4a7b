#include "platform/widgets/text/UILabel.h"

#include "platform/base/Log.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIRoot.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/drawing/UIDrawCall.h"
#include "platform/widgets/text/Markup.h"
#include "platform/widgets/text/UIFont.h"
#include "platform/widgets/text/UISpriteEmotion.h"

namespace Vesk {
namespace {

// A text is shrunk to keep its words whole, but not below this size.
constexpr float kLeastSizeForWholeWords = 10;

std::uint64_t layoutCount = 0;

TextAlignment AlignmentFor(UIPivot pivot) {
    const float across = PivotShare(pivot).x;
    if (across == 0) {
        return TextAlignment::Left;
    }
    return across == 1 ? TextAlignment::Right : TextAlignment::Center;
}

bool FitsWell(const TextLayout& layout) {
    return layout.Fits() && (!layout.SplitsWords() || layout.FontSize() <= kLeastSizeForWholeWords);
}

} // namespace

VESK_COMPONENT(UILabel, UIWidget);

void UILabel::Describe(Fields<UILabel>& fields) {
    fields.Add("text", &UILabel::_text);
    fields.Add("font", &UILabel::_font);
    fields.Add("trueTypeFont", &UILabel::_trueTypeFont);
    fields.Add("fontSize", &UILabel::_fontSize);
    fields.Add("fontStyle", &UILabel::_fontStyle);
    fields.Add("overflow", &UILabel::_overflow);
    fields.Add("alignment", &UILabel::_alignment);
    fields.Add("spacingX", &UILabel::_spacingX);
    fields.Add("spacingY", &UILabel::_spacingY);
    fields.Add("maxLines", &UILabel::_maxLines);
    fields.Add("markup", &UILabel::_markup);
    fields.Add("effectStyle", &UILabel::_effect);
    fields.Add("effectColor", &UILabel::_effectColor);
    fields.Add("effectDistance", &UILabel::_effectDistance);
    fields.Add("applyGradient", &UILabel::_applyGradient);
    fields.Add("gradientTop", &UILabel::_gradientTop);
    fields.Add("gradientBottom", &UILabel::_gradientBottom);
    fields.Add("spriteEmotion", &UILabel::_spriteEmotion);
}

void UILabel::OnDisable() {
    UIWidget::OnDisable();
    if (_spriteEmotion) {
        _spriteEmotion->clear();
    }
}

void UILabel::SetFont(std::shared_ptr<UIFont> font) {
    Reflow(_font, std::move(font));
    Reflow(_trueTypeFont, nullptr);
}

namespace {

// The text counts against the scripts' budget, and so does the geometry that it is printed into
// later, which is measured then. Until it is, the most it can take is held: a quad for each
// character, and two more where markup may underline it and strike it through, as many times as
// its effect prints it, each vertex in the label and again in its panel's mesh.
std::size_t UnprintedBytes(std::string_view text, bool markup, TextEffect effect) {
    constexpr std::size_t kVerticesPerQuad = 4;
    const std::size_t characters = std::min(text.size(), TextPrinter::kMaxGlyphs);
    const bool ruled = markup && (text.find("[u]") != std::string_view::npos ||
                                  text.find("[s]") != std::string_view::npos);
    const std::size_t quads = characters * (ruled ? TextPrinter::kMostQuadsPerCharacter : 1);
    const std::size_t vertexBytes = sizeof(UIVertex) + UIDrawCall::MeshBytesPerVertex();
    return quads * kVerticesPerQuad * TextPrinter::MostCopies(effect) * vertexBytes;
}

// The geometry and its share of the panel's mesh are measured once printed. What the label was
// admitted for beyond them stays held, so that printing it again, in more room or at another
// density, needs no more than that.
std::size_t UnprintedRest(std::string_view text, bool markup, TextEffect effect,
                          const UIGeometry& geometry) {
    const std::size_t printed =
        geometry.capacity() * sizeof(UIVertex) + geometry.size() * UIDrawCall::MeshBytesPerVertex();
    const std::size_t admitted = UnprintedBytes(text, markup, effect);
    return admitted > printed ? admitted - printed : 0;
}

} // namespace

void UILabel::SetText(std::string_view text) {
    if (text != _text) {
        // An assignment may double the text's room.
        Retext(text, std::max(_text.capacity(), 2 * text.size()), _markup, _effect);
    }
}

void UILabel::SetEffectStyle(Effect effect) {
    if (effect != _effect) {
        Retext(_text, _text.capacity(), _markup, effect);
    }
}

void UILabel::SetUsesMarkup(bool markup) {
    if (markup != _markup) {
        Retext(_text, _text.capacity(), markup, _effect);
    }
}

// What decides the bytes that the text and its print take: all that it will hold is admitted on the
// budget before anything changes.
void UILabel::Retext(std::string_view text, std::size_t room, bool markup, Effect effect) {
    const std::size_t held = room + UnprintedBytes(text, markup, effect);
    if (held > _textBytes.Bytes()) {
        ScriptMemory::Check(held - _textBytes.Bytes());
    }
    Reflow(_text, text);
    Reflow(_markup, markup);
    Change(_effect, effect);
    HoldUnprinted();
}

void UILabel::HoldUnprinted() {
    _textBytes.Set(_text.capacity() + UnprintedBytes(_text, _markup, _effect));
}

std::size_t UILabel::CopyBytes() const {
    return _text.size() + UnprintedBytes(_text, _markup, _effect);
}

// A text that a file or a copy gave.
void UILabel::OnCreate() {
    UIWidget::OnCreate();
    HoldUnprinted();
}

std::shared_ptr<DynamicFont> UILabel::TrueTypeFont() const {
    return _font ? _font->GetDynamicFont() : _trueTypeFont;
}

void UILabel::SetTrueTypeFont(std::shared_ptr<DynamicFont> font) {
    Reflow(_trueTypeFont, std::move(font));
    Reflow(_font, nullptr);
}

DynamicFont* UILabel::ActiveDynamicFont() const {
    return _font ? _font->GetDynamicFont().get() : _trueTypeFont.get();
}

glm::bvec2 UILabel::FollowsContent() const {
    const bool free = _overflow == Overflow::ResizeFreely;
    return {free, free || _overflow == Overflow::ResizeHeight};
}

TextSettings UILabel::Settings() const {
    const Vector2 room =
        glm::mix(StoredSize(), Vector2(TextSettings::kUnlimited), FollowsContent());
    return {.dynamicFont = ActiveDynamicFont(),
            .font = _font.get(),
            .fontSize = _fontSize,
            .style = _fontStyle,
            .spacing = Vector2(_spacingX, _spacingY),
            .alignment =
                _alignment == TextAlignment::Automatic ? AlignmentFor(Pivot()) : _alignment,
            .markup = _markup,
            .width = room.x,
            .height = room.y,
            .maxLines = _maxLines};
}

const TextLayout& UILabel::Layout() const {
    Settle();
    return _layout;
}

void UILabel::OnResized() {
    // Taking the size of its own text is no reason to lay that text out again.
    _needsLayout |= !std::exchange(_takingSizeOfText, false);
}

void UILabel::SettleSize() {
    // A loop, since whoever hears of the new size may change the text.
    while (std::exchange(_needsLayout, false)) {
        ++layoutCount;
        const TextSettings settings = Settings();
        _layout.Build(_text, settings);
        if (_overflow == Overflow::ShrinkContent && !FitsWell(_layout)) {
            ShrinkToFit(settings);
        }
        const Vector2 textSize = glm::ceil(Vector2{_layout.Size().x, BlockHeight()});
        const Vector2 size = glm::mix(StoredSize(), textSize, FollowsContent());
        _takingSizeOfText = true;
        Resize(Math::ToInt(size.x), Math::ToInt(size.y));
        _takingSizeOfText = false;
    }
}

// Leaves the layout at the largest size that fits, or at size 1.
void UILabel::ShrinkToFit(TextSettings settings) {
    int fitting = 1;
    int tooLarge = Math::ToInt(settings.Size());
    if (tooLarge <= fitting) {
        return;
    }
    while (tooLarge - fitting > 1) {
        settings.fontSize = (fitting + tooLarge) / 2;
        _layout.Build(_text, settings);
        (FitsWell(_layout) ? fitting : tooLarge) = settings.fontSize;
    }
    settings.fontSize = fitting;
    _layout.Build(_text, settings);
}

// An empty text still has one line, for a caret to stand in.
float UILabel::BlockHeight() const {
    return std::max(_layout.Size().y, _layout.LineHeight());
}

Vector2 UILabel::LayoutOrigin() const {
    const UIEdges edges = LocalEdges();
    const float spare = edges.Height() - BlockHeight();
    return {edges.left, edges.top - spare * (1 - PivotShare(Pivot()).y)};
}

std::string UILabel::Wrap(std::string_view text) const {
    TextSettings settings = Settings();
    settings.height = TextSettings::kUnlimited;
    settings.maxLines = 0;
    TextLayout layout;
    layout.Build(text, settings);
    return layout.WrappedText(text);
}

std::string UILabel::UrlAt(const Vector3& worldPoint) const {
    const Vector2 point = Vector2(Owner().PointToLocal(worldPoint)) - LayoutOrigin();
    const TextLayout::Item* item = Layout().ItemAt(point);
    if (!item || item->look.link < 0) {
        return {};
    }
    return std::string(Markup::Parse(_text, item->look.link).value().link);
}

void UILabel::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    TextSettings settings = Settings();
    settings.height = TextSettings::kUnlimited;
    if (_overflow != Overflow::ResizeHeight) {
        settings.width = TextSettings::kUnlimited;
    }
    TextLayout natural;
    natural.Build(_text, settings);
    const int width = Math::CeilToInt(natural.Size().x);
    SetSize(_overflow == Overflow::ResizeHeight ? Width() : width,
            Math::CeilToInt(std::max(natural.Size().y, natural.LineHeight())));
}

float UILabel::PixelsPerUnit() const {
    return _root ? 1 / _root->PixelSize() : 1;
}

bool UILabel::IsGeometryStale() const {
    const DynamicFont* font = ActiveDynamicFont();
    return _printedDensity != PixelsPerUnit() || (font && font->Generation() != _printedGeneration);
}

TextPaint UILabel::Paint() const {
    TextPaint paint{.tint = OpaqueColor(),
                    .effect = _effect,
                    .effectColor = _effectColor,
                    .effectDistance = _effectDistance,
                    .pixelsPerUnit = PixelsPerUnit(),
                    .revealed = _revealed.value_or(_text.size()),
                    .spriteEmo = spriteEmotion()};
    if (_applyGradient) {
        paint.gradient = {_gradientTop, _gradientBottom};
    }
    return paint;
}

void UILabel::OnFill(UIGeometry& geometry) {
    _textBytes.Set(_text.capacity());
    UISpriteEmotion* companion = spriteEmotion();
    if (companion) {
        companion->SetRawPivot(Pivot());
    }
    const Vector2 origin = LayoutOrigin();
    TextSettings settings = Settings();
    settings.fontSize = Math::ToInt(_layout.FontSize());

    // Noted first, so that a glyph texture that is emptied halfway through counts as newer.
    _root = Root();
    _printedDensity = PixelsPerUnit();
    _printedGeneration = settings.dynamicFont ? settings.dynamicFont->Generation() : 0;

    TextPrinter::Print(geometry, _text, settings, _layout, Paint());
    for (UIVertex& vertex : geometry) {
        vertex.position += origin;
    }
    if (companion) {
        companion->ApplyOffset(origin);
    }
    _textBytes.Set(_text.capacity() + UnprintedRest(_text, _markup, _effect, geometry));
}

UISurface UILabel::Surface() const {
    if (DynamicFont* font = ActiveDynamicFont()) {
        return {.texture = font->GetTexture(), .isGlyphs = true};
    }
    return _font ? _font->GetBitmapFont()->surface : UISurface{};
}

UISpriteEmotion* UILabel::spriteEmotion() const {
    return _spriteEmotion.Get();
}

void UILabel::InitEmotion() {
    if (!_spriteEmotion) {
        _spriteEmotion = &UITools::AddChild(&Owner(), "SpriteEmotion").Add<UISpriteEmotion>();
    }
    ResetEmotion();
    MarkAsChanged();
}

void UILabel::ResetEmotion() {
    UISpriteEmotion* companion = spriteEmotion();
    if (!companion) {
        return;
    }
    if (const SceneObject* parent = companion->Owner().Parent(); parent != &Owner()) {
        Log::Warning("spriteEmotion is not child:{}", parent ? parent->Name() : "");
    }
    companion->Owner().SetLayer(Owner().Layer());
    companion->SetAtlas(_font ? _font->Atlas() : nullptr);
    companion->SetSize(Width(), Height());
    companion->SetRawPivot(Pivot());
    companion->SetDepth(Math::ToInt(Depth() + 1.0));
    companion->AnchorTo(&Owner());
}

void UILabel::DelEmotion() {
    if (UISpriteEmotion* companion = std::exchange(_spriteEmotion, nullptr).Get()) {
        companion->Owner().DestroyNow();
    }
}

std::uint64_t UILabel::LayoutCount() {
    return layoutCount;
}

} // namespace Vesk
