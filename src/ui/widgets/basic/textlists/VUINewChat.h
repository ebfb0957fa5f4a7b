#pragma once

#include "platform/scene/Template.h"
#include "ui/framework/VUIRoot.h"

namespace Vesk {

class UIScrollBar;
class UIScrollView;
class UITable;

// The root of a chat pane whose lines are the items of a table. It follows new lines while the user
// reads near the end, and otherwise counts them.
class VUINewChat : public VUIRoot {
public:
    static void Describe(Fields<VUINewChat>& fields);
    static void Bind(LuaBinding<VUINewChat>& bind);

    void SetDragToEnd();

protected:
    void OnCreate() override;

private:
    void OnReposition();
    Routine FollowOnceSettled();

    Ref<UIScrollView> scroll;
    Ref<UITable> table;
    TemplateRef item;
    Ref<UIScrollBar> bar;
    // Layouts since the last one near the end.
    int count = 0;
};

} // namespace Vesk
