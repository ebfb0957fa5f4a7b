/*
 * Shows the child typewriters one at a time. InitMemberList hides and lists them, ShowText
 * activates one and listens for its end, and OnTextEnd moves showTag on and shows the next.
 * ShowAll finishes whatever is left of that chain at once.
 */
#include "ui/widgets/basic/display/VUIShowText.h"

#include "host/binding/LuaBinding.h"
#include "platform/widgets/textcontrols/UITypewriter.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUIShowText, VUIWidget);

void VUIShowText::Describe(Fields<VUIShowText>& fields) {
    fields.Add("showTag", &VUIShowText::showTag);
}

void VUIShowText::Bind(LuaBinding<VUIShowText>& bind) {
    bind.Method("InitMemberList", &VUIShowText::InitMemberList);
    bind.Method("ShowText", [](VUIShowText& self) { self.ShowText(self.showTag); });
    bind.Method("ShowAll", &VUIShowText::ShowAll);
}

void VUIShowText::InitMemberList() {
    Log::Info("VUIShowText InitMemberList~~~~~");
    for (SceneObject& child : Owner().Children()) {
        if (auto* line = child.Get<UITypewriter>()) {
            // The list is not cleared first. After 3 lines have played, showTag is 3; a second
            // call makes 6 entries, and entry 3 is the first line again.
            _membertextList.emplace_back(line);
            child.SetActive(false);
        }
    }
}

void VUIShowText::ShowText(int index) {
    Log::Info("VUIShowText ShowText~~~~~");
    if (index < 0 || index >= std::ssize(_membertextList)) {
        return;
    }
    UITypewriter& line = *_membertextList[index];
    // Listens before it activates the line, so that no end can come unheard.
    line.showTextEnd.Add(*this, &VUIShowText::OnTextEnd);
    line.Owner().SetActive(true);
}

bool VUIShowText::ShowAll() {
    const int count = static_cast<int>(_membertextList.size());
    // The loop keeps its own start, because the ends that Finish brings about can move showTag on
    // meanwhile. A negative showTag is raised to 0 before it serves as an index.
    const int first = std::max(showTag, 0);
    for (int index = first; index < count; ++index) {
        if (UITypewriter* line = _membertextList[index].Get()) {
            line->Owner().SetActive(true);
            line->Finish();
        }
    }
    showTag = std::max(showTag, count);
    return first < count;
}

void VUIShowText::OnCreate() {
    VUIWidget::OnCreate();
    InitMemberList();
    ShowText(showTag);
}

// The index stops at the end, though the lines that ShowAll finished end as well.
void VUIShowText::OnTextEnd() {
    Log::Info("----------textEnd-------------------");
    if (showTag < std::ssize(_membertextList)) {
        ShowText(++showTag);
    }
}

} // namespace Vesk
