#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

class UIGrid;
class VUITweenListItem;

// A horizontal strip of items on a grid, inside a clipping panel, that slides one cell at a time.
class VUITweenList : public VUIWidget {
public:
    static void Describe(Fields<VUITweenList>& fields);
    static void Bind(LuaBinding<VUITweenList>& bind);

    // Collects the items, and lays them out round that one if it exists. It counts from 1.
    void SetCurrentIndex(int number);
    // Brings the next item (1) or the previous one (-1) to the centre, unless any list is busy.
    void Step(int direction);

protected:
    void FindParts() override;

private:
    void Slide(VUITweenListItem& item, float direction) const;

    // How far below the others the centre item stands.
    float yOffect = 0;

    Ref<UIGrid> grid;
    float _cellWidth = 0;
    float _panelW = 0;
    std::vector<Ref<VUITweenListItem>> coms;
    int _currentIndex = 0;
};

} // namespace Vesk
