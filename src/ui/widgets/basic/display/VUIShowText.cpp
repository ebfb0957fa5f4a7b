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
}

void VUIShowText::InitMemberList() {
    Log::Info("VUIShowText InitMemberList~~~~~");
    for (SceneObject& child : Owner().Children()) {
        if (auto* line = child.Get<UITypewriter>()) {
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
    line.showTextEnd.Add(*this, &VUIShowText::OnTextEnd);
    line.Owner().SetActive(true);
}

void VUIShowText::OnCreate() {
    VUIWidget::OnCreate();
    InitMemberList();
    ShowText(showTag);
}

void VUIShowText::OnTextEnd() {
    Log::Info("----------textEnd-------------------");
    ShowText(++showTag);
}

} // namespace Vesk
