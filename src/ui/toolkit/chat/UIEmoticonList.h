#pragma once

#include "platform/math/Bounds.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/widgets/events/PointerListener.h"
#include "platform/widgets/text/UIFont.h"

#include <deque>

namespace Vesk {

struct ImageTag;
class UILabel;
class UIPanel;
class UIScrollBar;
class UISprite;

// A chat history in which text runs with emoticons and pictures. Each paragraph has a label of its
// own, with its sprites as children; once the history is full, the oldest one's are used again.
class UIEmoticonList : public Component, public PointerListener {
public:
    struct Added {
        UILabel* label;
        UISprite* specialSp; // the picture "special01", or none
    };

    static void Describe(Fields<UIEmoticonList>& fields);

    // A list that stands at its top jumps to the new paragraph.
    Added Add(std::string_view text);
    void Clear();
    // Of all kept paragraphs, after wrapping.
    int GetLines() const { return mTotalLines; }
    // The box around the paragraphs and their pictures, in the grid's space.
    Bounds GetTableBounds() const;
    // Stacks the paragraphs again, as after a change of their heights.
    void Rebuild();

    // 0 shows the top and 1 the bottom.
    float ScrollValue() const { return mScroll; }
    void SetScrollValue(float value);
    UIScrollBar* ScrollBar() const;
    // The one that is copied for each paragraph.
    UILabel* Label() const;

    // The emoticon table, in which the first match wins. A record is valid until the next edit.
    UISymbol* GetSymbol(std::string_view sequence, bool createIfMissing);
    void AddSymbol(std::string_view sequence, std::string_view spriteName);
    void RemoveSymbol(std::string_view sequence);
    void RenameSymbol(std::string_view before, std::string_view after);

    void OnScroll(float delta) override;
    void OnDrag(Vector2 delta) override;

    // Lowering it only stops the list from growing.
    int paragraphHistory = 50;

protected:
    void OnStart() override;

private:
    using Sprites = std::vector<Ref<UISprite>>;

    struct Paragraph {
        Ref<UILabel> label;
        Ref<UISprite> specialSp;
        Sprites spritelist; // emoticons
        Sprites extralist;  // pictures
        int lines = 0;
    };

    Paragraph TakeParagraph();
    void PrepareLabel(Paragraph& paragraph);
    void InitEmoticonsText(Paragraph& paragraph, std::string_view text);
    void PlacePicture(UISprite& picture, const ImageTag& tag, float x) const;
    UISprite& MakeSpecialSprite(Paragraph& paragraph) const;
    UISprite& ShowSprite(Sprites& pool, std::size_t index, UILabel& label, std::string_view name);
    UISprite& TemplateSprite();

    void Reposition();
    void UpdateVisibleText();
    float LineHeight() const;
    float HiddenHeight() const;
    float ScrollHeight() const;

    Ref<UIScrollBar> scrollBar;
    Ref<SceneObject> gridInfo;
    Ref<UILabel> textLabel;
    Ref<UIPanel> viewPanel;
    float dragMul = 1;
    bool isValid = true;
    std::shared_ptr<UIAtlas> atlas;
    std::vector<UISymbol> mSymbols;
    int spaceNum = 0;
    std::shared_ptr<UIAtlas> extraAtlas;
    float extraMul = 1;
    TemplateRef special01;

    std::deque<Paragraph> mParagraphs;
    int mTotalLines = 0;
    float mTotalheight = 0;
    float mScroll = 0;
    int nameIndex = 0;
    Ref<UISprite> emotionSp;
};

} // namespace Vesk
