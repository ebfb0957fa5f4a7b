#pragma once

#include "ui/framework/VUIWidget.h"

#include <vector>

namespace Vesk {

class UITypewriter;

// Plays the typewriters among its children one after another, beginning at its creation.
class VUIShowText : public VUIWidget {
public:
    static void Describe(Fields<VUIShowText>& fields);
    static void Bind(LuaBinding<VUIShowText>& bind);

    // Hides the lines and appends them to the chain once more, which is how scripts replay it.
    void InitMemberList();
    void ShowText(int index);
    // Shows every line that is still to come whole, at once. False when none was.
    bool ShowAll();
    const std::vector<Ref<UITypewriter>>& GetChildList() const { return _membertextList; }

protected:
    void OnCreate() override;

private:
    void OnTextEnd();

    std::vector<Ref<UITypewriter>> _membertextList;
    // The index of the line that plays now.
    int showTag = 0;
};

} // namespace Vesk
