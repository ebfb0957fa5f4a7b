/*
 * Keeps the number of template copies in step with itemCount and has UITable arrange them in
 * cells. ResizeInternal adds or destroys copies and rebuilds mChildren, which the layout and
 * DragToMakeVisible then use. An active list does no layout until OnStart has run Init; an
 * inactive one runs Init from Reposition instead.
 */
#include "ui/toolkit/lists/UIList.h"

#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/scrolling/UIScrollView.h"

namespace Vesk {

namespace {

constexpr int kMaxItems = 10'000;

// In copy 3, a node named Icon becomes Icon_3.
void RenameControlRecursiveList(SceneObject& node, int subfix) {
    node.ForEachInTree(
        [subfix](SceneObject& each) { each.SetName(fmt::format("{}_{}", each.Name(), subfix)); });
}

} // namespace

VESK_COMPONENT(UIList, UILayout);

void UIList::Describe(Fields<UIList>& fields) {
    fields.Add("columns", &UIList::columns);
    fields.Add("direction", &UIList::direction);
    fields.Add("template", &UIList::_template);
    fields.Add("itemCount", &UIList::itemCount);
    fields.Add("renameControl", &UIList::renameControl);
    fields.Add("keepWithinPanel", &UIList::keepWithinPanel);
    fields.Add("padding", &UIList::padding);
    fields.Add("onReposition", &UIList::onReposition);
    fields.Method("Resize", &UIList::Resize);
}

void UIList::OnStart() {
    // Goes before the base call, because Reposition returns early on an active list until
    // mInitDone is set.
    Init();
    UILayout::OnStart();
}

void UIList::OnAfterFrame() {
    SetEnabled(false);
    if (mReposition) {
        Reposition();
    }
}

void UIList::Init() {
    mInitDone = true;
    mPanel = UIPanel::Find(Owner());
}

void UIList::SetRepositionNow(bool repositionNow) {
    // Requests add up: passing false does not cancel one that is pending.
    mReposition |= repositionNow;
    UILayout::SetRepositionNow(repositionNow);
}

void UIList::Resize() {
    if (WaitsForStart()) {
        ResizeInternal();
    } else {
        Reposition();
    }
}

void UIList::Reposition() {
    if (WaitsForStart()) {
        return;
    }
    if (!mInitDone) {
        Init();
    }
    ResizeInternal();
    // Cleared before onReposition is raised, so a handler can request another layout without
    // losing it.
    mReposition = false;

    if (!mChildren.empty()) {
        // Laying out at least one copy also activates an inactive list.
        Owner().SetActive(true);
        RepositionVariableSize();
    }
    if (keepWithinPanel) {
        KeepWithinPanel();
    }
    onReposition.Raise();
}

void UIList::RepositionVariableSize() {
    std::vector<SceneObject*> items;
    for (const Ref<SceneObject>& item : mChildren) {
        if (item) {
            items.push_back(item.Get());
        }
    }
    UITable::ArrangeInCells(items, columns, direction, padding);
}

// With 2 hidden children, 3 copies and an itemCount of 5, this adds copies 4 and 5; with an
// itemCount of 1 it destroys the last two. Existing copies are reused, so their contents survive a
// resize.
void UIList::ResizeInternal() {
    mChildren.clear();
    if (!mResizeHiddenItems) {
        HideFirstChildren();
    }
    if (!_template) {
        return;
    }
    // A list within its own template would be copied along with it.
    if (Owner().IsInside(*_template)) {
        throw Error("cannot copy {} into itself", _template->Name());
    }
    _template->SetActive(false);

    const int hidden = *mResizeHiddenItems;
    const int wanted = std::clamp(itemCount, 0, kMaxItems);
    for (int copies = Owner().ChildCount() - hidden; copies < wanted; ++copies) {
        AddCopy(copies + 1);
    }
    const std::vector<SceneObject*> children = Owner().Children().Snapshot();
    const std::span copies = std::span(children).subspan(hidden);
    for (SceneObject* item : copies.first(wanted)) {
        item->SetActive(true);
        mChildren.emplace_back(item);
    }
    for (auto i = std::ssize(copies) - 1; i >= wanted; --i) {
        copies[i]->SetActive(false);
        // Detached at once, so the next resize does not count it among the children, whenever the
        // destruction takes effect.
        copies[i]->SetParent(nullptr);
        copies[i]->Destroy();
    }
}

// Runs at the first resize only. The count it stores marks where the copies begin, so any child
// added later from elsewhere is treated as a copy.
void UIList::HideFirstChildren() {
    for (SceneObject* child : Owner().Children().Snapshot()) {
        // The template keeps its name because AddCopy builds names from it.
        if (_template != child) {
            child->SetName("_hidden");
        }
        child->SetActive(false);
    }
    mResizeHiddenItems = Owner().ChildCount();
}

void UIList::AddCopy(int number) {
    SceneObject& copy = _template->Instantiate(&Owner());
    if (renameControl) {
        // Resets the root to the plain template name, so that Row gives Row_3 whatever name the
        // new copy came with.
        copy.SetName(_template->Name());
        RenameControlRecursiveList(copy, number);
    } else {
        copy.SetName(fmt::format("item_{}", number));
    }
}

void UIList::DragToMakeVisible(int itemIndex, float strength) {
    auto* view = mPanel ? mPanel->Owner().Get<UIScrollView>() : nullptr;
    if (view && itemIndex >= 0 && itemIndex < std::ssize(mChildren)) {
        view->DragToMakeVisible(*mChildren[itemIndex], strength);
    }
}

} // namespace Vesk
