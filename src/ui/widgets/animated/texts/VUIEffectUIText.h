#pragma once

#include "ui/framework/VUIWidget.h"

#include <cstdint>
#include <vector>

namespace Vesk {

class Odometer;
class UILabel;

// The short-lived texts of the main HUD: wish texts, anima gains shown one after another, and the
// item that rolls to a new combat power. Their motion is that of the tweens on their templates.
class VUIEffectUIText : public VUIWidget {
public:
    static void Bind(LuaBinding<VUIEffectUIText>& bind);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct AnimaObj {
        Ref<UILabel> lbl;
        float value;
    };

    void UIEaseWishValue(std::optional<std::string_view> text);
    void UIEaseAnimaValue(int amount);
    void ShowPowerItem(float power);
    void SetPowerNum(float power);
    void UIEaseChangePower(float base, double change);
    void UIEaseChangePower2(double oldPower, double newPower, std::optional<double> change);

    // A new, empty text below this widget; none without its template.
    UILabel* AddText(std::string_view path, std::string_view name, int depth);
    // Shows the power item without its change, making it of that template when there is none.
    bool OpenPowerItem(std::string_view path);
    // Throws when the item's template lacks it.
    SceneObject& PowerPart(std::string_view name) const;
    std::function<void()> WhenSettled();
    void ChangeNumEndCallBack();

    Ref<VUIWidget> _powerItem;
    Ref<Odometer> odometer;
    std::int64_t dwAddNum = 0; // the last change of power
    std::vector<AnimaObj> _animalableList;
    float _fQurthurtTime = 0; // since the last anima text
};

} // namespace Vesk
