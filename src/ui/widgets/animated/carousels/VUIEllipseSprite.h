#pragma once

#include "ui/framework/VUIWidget.h"
#include "ui/widgets/animated/carousels/CarouselItems.h"

namespace Vesk {

class LuaGameCamera;
class UIButton;

// A ring of numbered items on an ellipse in the y-z plane. Only the down arrow turns it.
class VUIEllipseSprite : public VUIWidget {
public:
    static void Describe(Fields<VUIEllipseSprite>& fields);
    static void Bind(LuaBinding<VUIEllipseSprite>& bind);

    // Puts every item exactly on its slot.
    void resetPos() { PlaceItems(0); }

    // Steps the selection without moving the items; the script's onClick is not called.
    void OnClick() override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void FixCamera();
    void initPos();
    SceneObject& CreateItem(int index);
    Vector3 SlotPosition(int slot) const;
    // How far from the centre the hidden items stand.
    int Reach() const { return (_spList.Count() - 1) / 2; }
    void adjustDepth(int centre);
    void PlaceItems(float progress);
    void downClick();

    int _createNum = 0;
    std::vector<int> _angleList;
    std::vector<Vector3> _posList;
    int rangeA = 0;
    int rangeB = 0;
    Ref<SceneObject> mTrans;
    Ref<LuaGameCamera> gmCamera;
    // Templates may name it; it does nothing.
    Ref<UIButton> upArrow;
    Ref<UIButton> downArrow;

    CarouselItems _spList;
    // The item on slot 0.
    int dwCurrentIndex = 0;
    bool bMoving = false;
    // The percentage of the step that is left.
    int mPrecent = 0;
    LuaCallback _pfnOnSelectChange;
};

} // namespace Vesk
