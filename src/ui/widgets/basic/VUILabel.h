#pragma once

#include "platform/widgets/text/UILabel.h"
#include "ui/framework/VUIWidget.h"

#include <functional>
#include <limits>

namespace Vesk {

// A text that scripts can set and style, with links to click and a number that can roll.
class VUILabel : public VUIWidget {
public:
    using PfnCompleteValueTo = std::function<void()>;

    static void Describe(Fields<VUILabel>& fields);
    static void Bind(LuaBinding<VUILabel>& bind);

    // Without a toolkit label the text is empty, and setting it or the font does nothing.
    UILabel* GetLabel() const { return _label.Get(); }
    std::string_view GetText() const;
    // A label that has no font takes the default one.
    void SetText(std::string_view text);
    // By interface resource path. A font that does not load changes nothing.
    void SetFont(std::string_view name);
    void SetBMFont(std::string_view name);
    void SeteffectDistance(float x, float y);

    int GetFontSize() const { return _label->FontSize(); }
    void SetFontSize(int size) { _label->SetFontSize(size); }
    void SetEffectStyle(UILabel::Effect style) { _label->SetEffectStyle(style); }
    void SetAlignment(TextAlignment alignment) { _label->SetAlignment(alignment); }
    void SetOverflow(UILabel::Overflow method) { _label->SetOverflow(method); }
    void SetSpacing(int x, int y);
    // Unless it has one.
    void AddBoxCollider(int width, int height);

    // Counts from one number to the other in game time, showing each step rounded up.
    void ChangeNum(double from, double to, float seconds);
    // The same from the number that it shows. Throws when its text is no number.
    void RollTo(double target);

    void OnClick() override;

    // The highest target of RollTo.
    float intCeil = std::numeric_limits<float>::max();
    // Called when a count has ended.
    PfnCompleteValueTo pfnComValueTo;

protected:
    void FindParts() override;

    Ref<UILabel> _label;

private:
    static void BindStyleKeys(LuaBinding<VUILabel>& bind);

    void Lua_SetFontSize(int size);

    LuaCallback _pfnOnClickUrl;
};

} // namespace Vesk
