#pragma once

#include "platform/widgets/sprites/UIImage.h"
#include "ui/framework/VUIWidget.h"

#include <vector>

namespace Vesk {

// Lays its child sprites and textures out in a grid, and fills them one after another in steps.
class VUIShowPicture : public VUIWidget {
public:
    enum class Arrangement { Horizontal, Vertical };

    static void Describe(Fields<VUIShowPicture>& fields);
    static void Bind(LuaBinding<VUIShowPicture>& bind);

    // Both collect the pictures anew, which shows them whole.
    void InitMember();
    void Reposition();

    // Empties the pictures and starts with the first.
    void showPicture();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void SetFilled(UIImage& picture) const;

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;
    bool hideInactive = true;
    FillDirection mFillDirection = FillDirection::Vertical;
    bool invert = true;
    float speedAmount = 0.1f; // fill for each step
    float speedTime = 0.1f;   // seconds between steps
    bool bAwake = true;

    std::vector<Ref<UIImage>> _pictures;
    bool _bStart = false;
    float _start = 0; // the game time of the last step
    std::size_t _index = 0;
    float _fillAmount = 0;
};

VESK_ENUM_NAMES(VUIShowPicture::Arrangement, Horizontal, Vertical)

} // namespace Vesk
