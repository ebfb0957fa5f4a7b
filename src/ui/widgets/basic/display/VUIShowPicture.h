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
    // The same, but each picture keeps its fill until its turn.
    void startShow();
    // Also shows the pictures whole.
    void SetFillDirection(FillDirection direction);

    const std::vector<Ref<UIImage>>& GetChildList() const { return _pictures; }
    int GetChildListCount() const { return static_cast<int>(_pictures.size()); }
    // None for an index out of range.
    UIImage* GetChild(int index) const;
    // -1 when it is none of the pictures.
    int GetIndex(const UIImage* picture) const;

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
    int _index = 0;
    float _fillAmount = 0;
};

VESK_ENUM_NAMES(VUIShowPicture::Arrangement, Horizontal, Vertical)

} // namespace Vesk
