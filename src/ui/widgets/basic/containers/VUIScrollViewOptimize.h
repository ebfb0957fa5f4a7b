#pragma once

#include "platform/scene/Template.h"
#include "ui/framework/VUIWidget.h"

#include <vector>

namespace Vesk {

class UIGrid;
class UIScrollView;

// On each pooled item of a recycling list.
class ScrollViewItemtBase : public Component {
public:
    // The entry that it shows; -1 until it is first filled.
    int dataIndex = -1;
};

// Templates may carry it; it does nothing.
class ScrollViewArrow : public Component {};

// A list of any length in a scroll view. It keeps only the lines that fit and a few more; while it
// scrolls, lines go from one end of this pool to the other, and the script's FillData refills them.
class VUIScrollViewOptimize : public VUIWidget {
public:
    static void Describe(Fields<VUIScrollViewOptimize>& fields);
    static void Bind(LuaBinding<VUIScrollViewOptimize>& bind);

    void DataInit(int count, int cacheNum);
    // Builds the pool anew and shows the first entries. Throws for a pool of absurd size.
    void Flush();
    // Refills nothing: the new entries come as the list scrolls.
    void AppendData(int count);
    void OnClear();

    // What the next flush copies.
    const TemplateRef& Item() const { return item; }
    void SetItem(TemplateRef newItem) { item = std::move(newItem); }
    UIScrollView* ScrollView() const;
    UIGrid* Grid() const;

    // Calls the script's OnDestroy first.
    void UnrefLua() override;

protected:
    void FindParts() override;
    void OnCreate() override;

private:
    void Lua_DataFlush(int count, int cacheNum, LuaObject* newItem);

    bool RequireScrollView() const;
    bool IsHorizontal() const;
    float LineSize() const;
    int DataLineNum() const;
    int VisibleLines() const;

    void EmptyPool();
    bool FillPool(int lines);
    ScrollViewItemtBase& MakeItem();
    VUIWidget& WidgetOf(SceneObject& object) const;
    void WatchScrolling(int visibleLines);
    void SpringBack();

    void OnClipMove();
    void MovePoolTo(int firstLine);
    bool RecycleLine(bool forward);
    // False when the script has flushed, cleared or destroyed the list meanwhile.
    bool Fill(ScrollViewItemtBase* pooled, int line, int slot);
    template <typename... Args>
    void CallScript(std::string_view name, const Args&... args);

    TemplateRef item;
    Ref<UIScrollView> _scrollView;
    Ref<UIGrid> _grid;

    int dataCount = 0;
    int cacheNumLine = 3;
    int maxPerLine = 1;
    // The pool holds dataShowLineCount lines of maxPerLine items, in order from the line minIndex.
    std::vector<Ref<ScrollViewItemtBase>> scrollItemList;
    int dataShowLineCount = 0;
    int minIndex = 0;
    int lastIndex = 0;  // the first visible line at the last recycling
    Vector3 lastPos{0}; // where the view rests at line 0

    unsigned _poolVersion = 0;
    bool _isFilling = false;
    bool _isUnbinding = false;
};

} // namespace Vesk
