#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

class UIPanel;
class UIScrollView;

// Lays items of any size edge to edge along its scroll view, and can deactivate those out of view.
// An item is as large as the widget on its own object.
class UIBetterGrid : public Component {
public:
    using Items = std::vector<Ref<SceneObject>>;

    static void Describe(Fields<UIBetterGrid>& fields);

    // Does nothing unless the panel above scrolls along one axis.
    void Reposition();

    // Places it after the last item.
    void AddChild(SceneObject& child, bool fresh);
    void AddChildList(const Items& childs);
    // Places it before the first item, wherever it goes in the list, and moves no other.
    void InsertChild(SceneObject& child, int pos);
    // These destroy the items.
    void Remove(SceneObject* trans);
    void RemoveAt(int index) { Remove(GetChild(index)); }
    void RemoveAll();

    // None for an index out of range.
    SceneObject* GetChild(int index) const;
    int GetChildListCount() const { return static_cast<int>(mChildren.size()); }
    // -1 when it is no item.
    int GetIndex(const SceneObject* trans) const;
    const Items& GetChildList() const { return mChildren; }

    void DragToMakeVisible(int index, float strength);
    // Shows the end of the content, once the layout has settled.
    void AutoScrollDown();

protected:
    void OnCreate() override;

private:
    bool CacheScrollView();
    // From an item's place to that of the next.
    Vector3 StepOver(const SceneObject& item) const;
    float LengthOf(const SceneObject& item) const;
    void ResetChildPositions();
    void CalcMargins();
    void WrapContent();
    Routine updateAutoScroll();

    bool cullContent = false;
    Items mChildren;

    Ref<UIPanel> mPanel;
    Ref<UIScrollView> mScroll;
    bool mHorizontal = false;
    // How far below (or left of) and above (or right of) the view an item stays active.
    float _lowMargin = 36;
    float _highMargin = 36;
};

} // namespace Vesk
