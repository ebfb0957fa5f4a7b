#pragma once

#include "platform/widgets/events/EventList.h"
#include "platform/widgets/layout/UILayout.h"
#include "platform/widgets/layout/UITable.h"

namespace Vesk {

class UIPanel;

// Keeps a number of copies of an item template in rows and columns as large as their content. Its
// children are those that it had at its first resize, which it hides, and then the copies.
class UIList : public UILayout {
public:
    using Direction = UITable::Direction;

    static void Describe(Fields<UIList>& fields);

    // Takes effect at the next resize or layout.
    void SetItemCount(int count) { itemCount = count; }
    const std::vector<Ref<SceneObject>>& Children() const { return mChildren; }

    // Before its start this only makes the copies, and Reposition does nothing.
    void Resize();
    void Reposition() override;
    void SetRepositionNow(bool repositionNow) override;
    void DragToMakeVisible(int itemIndex, float strength);

    EventList onReposition;

protected:
    void OnStart() override;
    void OnAfterFrame() override;

private:
    bool WaitsForStart() const { return !mInitDone && Owner().IsActiveInTree(); }
    void Init();
    void ResizeInternal();
    void HideFirstChildren();
    void AddCopy(int number);
    void RepositionVariableSize();

    int columns = 0;
    Direction direction = Direction::Down;
    Ref<SceneObject> _template;
    int itemCount = 1;
    bool renameControl = false;
    bool keepWithinPanel = false;
    Vector2 padding{0, 0};

    Ref<UIPanel> mPanel;
    bool mInitDone = false;
    bool mReposition = false;
    std::vector<Ref<SceneObject>> mChildren;
    std::optional<int> mResizeHiddenItems;
};

} // namespace Vesk
