/*
 * Builds and scrolls a chat history whose paragraphs are labels with sprites laid over spaces left
 * in their text. Add takes a new or recycled paragraph, fills its label and sprite pools from the
 * text, then stacks the labels and moves the grid. The scroll bar holds the position: wheel and
 * drag set the bar, whose change event calls Rebuild, and that copies its value to mScroll.
 * Reposition has to run before UpdateVisibleText, which works from mTotalheight. The symbol table
 * is read while a paragraph is built, so later edits leave finished paragraphs as they are.
 */
#include "ui/toolkit/chat/UIEmoticonList.h"

#include "platform/base/Text.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/controls/UIScrollBar.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/sprites/UISprite.h"
#include "platform/widgets/text/Markup.h"
#include "platform/widgets/text/UILabel.h"
#include "ui/toolkit/chat/ChatLineBreaker.h"
#include "ui/toolkit/chat/ImageTag.h"

namespace Vesk {

namespace {

constexpr std::string_view kSpecialPicture = "special01";
constexpr int kEmoticonSize = 30;
constexpr float kEmoticonRise = 6;
constexpr int kNameDigits = 6;
// One more than the largest number of kNameDigits digits, so the two have to change together.
constexpr int kNameCount = 1'000'000;

// The scale is reset because the copy should have the size its new parent gives it, whatever scale
// the original stood at.
SceneObject& CopyUnder(SceneObject& parent, const SceneObject& original) {
    SceneObject& copy = original.Instantiate(&parent);
    copy.SetLocalScale(Math::kOne);
    return copy;
}

// Makes a pool ready for reuse: the sprites stay alive but invisible until ShowSprite needs them.
// Empty references are erased first, since the loop and ShowSprite dereference what is left.
void Hide(std::vector<Ref<UISprite>>& sprites) {
    std::erase(sprites, Ref<UISprite>());
    for (const Ref<UISprite>& sprite : sprites) {
        sprite->SetAlpha(0);
    }
}

} // namespace

// A record of sequences and their sprites, as in a font.
template <>
struct FieldCodec<std::vector<UISymbol>> {
    static void Read(const DataNode& node, std::vector<UISymbol>& symbols, const ReadContext&) {
        symbols = ReadSymbols(node);
    }
};

VESK_COMPONENT(UIEmoticonList, Component);

void UIEmoticonList::Describe(Fields<UIEmoticonList>& fields) {
    fields.Add("scrollBar", &UIEmoticonList::scrollBar);
    fields.Add("gridInfo", &UIEmoticonList::gridInfo);
    fields.Add("paragraphHistory", &UIEmoticonList::paragraphHistory);
    fields.Add("textLabel", &UIEmoticonList::textLabel);
    fields.Add("viewPanel", &UIEmoticonList::viewPanel);
    fields.Add("dragMul", &UIEmoticonList::dragMul);
    fields.Add("isValid", &UIEmoticonList::isValid);
    fields.Add("atlas", &UIEmoticonList::atlas);
    fields.Add("mSymbols", &UIEmoticonList::mSymbols);
    fields.Add("spaceNum", &UIEmoticonList::spaceNum);
    fields.Add("extraAtlas", &UIEmoticonList::extraAtlas);
    fields.Add("extraMul", &UIEmoticonList::extraMul);
    fields.Add("special01", &UIEmoticonList::special01);
}

void UIEmoticonList::OnStart() {
    if (scrollBar) {
        scrollBar->onChange.Add(*this, &UIEmoticonList::Rebuild);
    }
}

UIEmoticonList::Added UIEmoticonList::Add(std::string_view text) {
    Paragraph paragraph = TakeParagraph();
    PrepareLabel(paragraph);
    InitEmoticonsText(paragraph, text);
    // The pointers are taken here because the paragraph is moved into the history two lines below.
    const Added added{paragraph.label.Get(), paragraph.specialSp.Get()};
    mTotalLines += paragraph.lines;
    mParagraphs.push_back(std::move(paragraph));

    Reposition();
    // Needs the new total height from Reposition. A bar at 0 is also what a list that has so far
    // fitted its view has, so the first overflow shows the bottom; a reader at 0.4 is left there.
    if (HiddenHeight() > 0 && scrollBar->Value() == 0) {
        scrollBar->SetValue(1);
    }
    UpdateVisibleText();
    return added;
}

void UIEmoticonList::Clear() {
    nameIndex = 0;
    // The records go before the objects they refer to. The loop runs over a snapshot because
    // destroying a child changes the grid's list of children.
    mParagraphs.clear();
    mTotalLines = 0;
    for (SceneObject* child : gridInfo->Children().Snapshot()) {
        child->DestroyNow();
    }
}

// Gives an empty paragraph while the history has room, and otherwise the oldest one, taken out of
// the list. With a history of 50, the 51st Add reuses the first label and the count stays at 50.
// The check for an empty list keeps front() valid when paragraphHistory is 0 or less.
UIEmoticonList::Paragraph UIEmoticonList::TakeParagraph() {
    if (mParagraphs.empty() || std::ssize(mParagraphs) < paragraphHistory) {
        return {};
    }
    Paragraph oldest = std::move(mParagraphs.front());
    mParagraphs.pop_front();
    // InitEmoticonsText overwrites the line count later, so the old one has to leave the total
    // now.
    mTotalLines -= oldest.lines;
    Hide(oldest.spritelist);
    Hide(oldest.extralist);
    if (oldest.specialSp) {
        oldest.specialSp->Owner().DestroyNow();
    }
    return oldest;
}

void UIEmoticonList::PrepareLabel(Paragraph& paragraph) {
    if (paragraph.label) {
        // A recycled label still has the height of its former text, so it starts again from the
        // template's.
        paragraph.label->SetHeight(textLabel->Height());
    } else {
        paragraph.label = CopyUnder(*gridInfo, textLabel->Owner()).Get<UILabel>();
        paragraph.label->SetEnabled(true);
    }
    paragraph.label->Owner().SetName(Text::FormatPadded(nameIndex, kNameDigits));
    // Names run from 000000 to 999999 and then start again at 000000.
    nameIndex = (nameIndex + 1) % kNameCount;
}

// Walks the text once, trying markup, then a picture tag, then an emoticon, and taking a plain
// character when none fits; the order decides which wins where two could match. A tag with a bad
// number therefore appears as ordinary text. Sprites are placed at the breaker's position before
// their spaces are reserved, since reserving moves that position on.
void UIEmoticonList::InitEmoticonsText(Paragraph& paragraph, std::string_view text) {
    UILabel& label = *paragraph.label;
    ChatLineBreaker lines(*textLabel, label.Width());
    // The next free place in each pool. Both start at 0, so sprites left from a recycled paragraph
    // are used first and the surplus stays hidden.
    std::size_t emoticons = 0;
    std::size_t pictures = 0;

    for (std::size_t offset = 0; offset < text.size();) {
        const std::string_view rest = text.substr(offset);
        if (const auto code = Markup::Parse(text, offset)) {
            lines.AppendMarkup(rest.substr(0, code->length));
            offset += code->length;
        } else if (const auto tag = ImageTag::Parse(rest)) {
            if (tag->sprite != kSpecialPicture) {
                UISprite& picture = ShowSprite(paragraph.extralist, pictures++, label, tag->sprite);
                picture.Owner().SetName("extra");
                // New pool sprites are copies of the emoticon template and carry its atlas, so
                // pictures have to be switched to their own.
                picture.SetAtlas(extraAtlas);
                PlacePicture(picture, *tag, lines.X());
            } else if (special01) {
                PlacePicture(MakeSpecialSprite(paragraph), *tag, lines.X());
            }
            lines.ReserveSpaces(Math::ToInt(tag->pixel));
            offset += tag->length;
        } else if (const UISymbol* symbol = MatchSymbol(mSymbols, atlas.get(), rest)) {
            const float y = kEmoticonRise - LineHeight() * static_cast<float>(lines.Line());
            ShowSprite(paragraph.spritelist, emoticons++, label, symbol->spriteName)
                .Owner()
                .SetLocalPosition({lines.X(), y, 0});
            lines.ReserveSpaces(spaceNum);
            offset += symbol->sequence.size();
        } else {
            // DecodeNext moves the offset past the character itself; the other branches add their
            // length by hand.
            lines.AppendCharacter(Text::DecodeNext(text, offset));
        }
    }
    label.SetText(lines.Output());
    // Line() counts from 0, so even an empty text makes one line.
    paragraph.lines = lines.Line() + 1;
}

// The tag alone gives its height in the paragraph, whatever line it stands on.
void UIEmoticonList::PlacePicture(UISprite& picture, const ImageTag& tag, float x) const {
    // extraMul scales the size and the height above the label's origin, but not x, which is
    // already in label units. At 1.5, a tag of 40 by 20 becomes 60 by 30.
    picture.SetSize(Math::ToInt(static_cast<float>(tag.width) * extraMul),
                    Math::ToInt(static_cast<float>(tag.height) * extraMul));
    // The sum is made in double so that a large depth from the text can't overflow an int
    // addition.
    picture.SetDepth(Math::ToInt(static_cast<double>(textLabel->Depth()) + tag.depth));
    picture.Owner().SetLocalPosition({x, tag.posheight * extraMul, 0});
}

// A paragraph has one, so a later tag replaces the earlier.
UISprite& UIEmoticonList::MakeSpecialSprite(Paragraph& paragraph) const {
    if (paragraph.specialSp) {
        paragraph.specialSp->Owner().DestroyNow();
    }
    paragraph.specialSp = CopyUnder(paragraph.label->Owner(), *special01).Get<UISprite>();
    return *paragraph.specialSp;
}

// The index may be at most the pool's size: an index equal to it adds one sprite, and a smaller
// one reuses what is there. Name and alpha are set in both cases, because a reused sprite was
// hidden with its old name.
UISprite& UIEmoticonList::ShowSprite(Sprites& pool, std::size_t index, UILabel& label,
                                     std::string_view name) {
    if (index == pool.size()) {
        pool.emplace_back(CopyUnder(label.Owner(), TemplateSprite().Owner()).Get<UISprite>());
    }
    UISprite& sprite = *pool[index];
    sprite.SetSpriteName(name);
    sprite.SetAlpha(1);
    return sprite;
}

// Made on first use and kept invisible as the source of copies, which ShowSprite then turns on.
// Its top left pivot lets a position mean the sprite's upper left corner, as the line arithmetic
// expects.
UISprite& UIEmoticonList::TemplateSprite() {
    if (!emotionSp) {
        emotionSp = &UITools::AddChild(&Owner(), "Emoticon").Add<UISprite>();
        emotionSp->SetAtlas(atlas);
        emotionSp->SetSize(kEmoticonSize, kEmoticonSize);
        emotionSp->SetDepth(textLabel->Depth() + 1);
        emotionSp->SetRawPivot(UIPivot::TopLeft);
        emotionSp->SetAlpha(0);
    }
    return *emotionSp;
}

// Labels of height 40 and 20 get y 0 and -40, and the total becomes 60. A paragraph whose label is
// gone takes no room.
void UIEmoticonList::Reposition() {
    mTotalheight = 0;
    for (const Paragraph& paragraph : mParagraphs) {
        if (const UILabel* label = paragraph.label.Get()) {
            label->Owner().SetLocalPosition({0, -mTotalheight, 0});
            mTotalheight += static_cast<float>(label->Height());
        }
    }
}

void UIEmoticonList::UpdateVisibleText() {
    if (HiddenHeight() <= 0) {
        scrollBar->SetValue(0);
    }
    mScroll = scrollBar->Value();
    const UIEdges view = viewPanel->LocalEdges();
    const Vector2 softness = viewPanel->ClipSoftness();
    // The grid rises by the scrolled share of the hidden height. With 500 units of text, a view of
    // 300 and a softness of 10, 220 are hidden, so a scroll of 0.5 lifts it by 110.
    gridInfo->SetLocalPosition(
        {view.left + softness.x, view.top - softness.y + mScroll * HiddenHeight(), 0});
}

Bounds UIEmoticonList::GetTableBounds() const {
    return UITools::RelativeBounds(*gridInfo, *gridInfo);
}

void UIEmoticonList::Rebuild() {
    Reposition();
    UpdateVisibleText();
}

UIScrollBar* UIEmoticonList::ScrollBar() const {
    return scrollBar.Get();
}

UILabel* UIEmoticonList::Label() const {
    return textLabel.Get();
}

// Changes the bar and leaves mScroll to the change event hooked up in OnStart. The clamped value
// is compared, so pushing on past either end does nothing.
void UIEmoticonList::SetScrollValue(float value) {
    if (isValid && Math::Clamp01(value) != mScroll) {
        scrollBar->SetValue(Math::Clamp01(value));
    }
}

// One unit of delta moves by one line: at a line height of 22 and a scroll height of 220, mScroll
// falls by 0.1, towards the top.
void UIEmoticonList::OnScroll(float delta) {
    if (const float height = ScrollHeight(); height != 0) {
        SetScrollValue(mScroll - LineHeight() * delta / height);
    }
}

// The step does not depend on the length of the history; templates tune it with dragMul.
void UIEmoticonList::OnDrag(Vector2 delta) {
    if (ScrollHeight() != 0) {
        SetScrollValue(mScroll + delta.y / LineHeight() * dragMul);
    }
}

float UIEmoticonList::LineHeight() const {
    constexpr int kWithoutLabel = 20;
    return static_cast<float>(textLabel ? textLabel->FontSize() + textLabel->SpacingY()
                                        : kWithoutLabel);
}

// Negative when there is room to spare.
float UIEmoticonList::HiddenHeight() const {
    return mTotalheight - (viewPanel->ViewSize().y - 2 * viewPanel->ClipSoftness().y);
}

// 0 means that there is nothing to scroll or that isValid is off, and callers test for it before
// they divide or move. Rounding down makes an overflow of less than one unit count as none.
float UIEmoticonList::ScrollHeight() const {
    if (!isValid) {
        return 0;
    }
    const float height = mTotalheight - viewPanel->ViewSize().y + 2 * viewPanel->ClipOffset().y;
    return std::max(std::floor(height), 0.0f);
}

// A new record goes to the end, behind the existing ones, and has no sprite name yet. Adding it
// can move the table's storage, which ends the life of pointers returned earlier.
UISymbol* UIEmoticonList::GetSymbol(std::string_view sequence, bool createIfMissing) {
    const auto found = std::ranges::find(mSymbols, sequence, &UISymbol::sequence);
    if (found != mSymbols.end()) {
        return &*found;
    }
    return createIfMissing ? &mSymbols.emplace_back(UISymbol{std::string(sequence), {}}) : nullptr;
}

void UIEmoticonList::AddSymbol(std::string_view sequence, std::string_view spriteName) {
    GetSymbol(sequence, true)->spriteName = spriteName;
}

// Removes all records with the sequence, whereas GetSymbol and RenameSymbol stop at the first.
void UIEmoticonList::RemoveSymbol(std::string_view sequence) {
    std::erase_if(mSymbols, [&](const UISymbol& symbol) { return symbol.sequence == sequence; });
}

void UIEmoticonList::RenameSymbol(std::string_view before, std::string_view after) {
    if (UISymbol* symbol = GetSymbol(before, false)) {
        symbol->sequence = after;
    }
}

} // namespace Vesk
