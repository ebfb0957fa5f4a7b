#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Vesk {

class UIGrid;
class UIWidget;

// Grows a background with the cells of a grid. The template gives it its size for one cell.
class LuaGridBkimg : public Component {
public:
    static void Describe(Fields<LuaGridBkimg>& fields);

protected:
    void OnCreate() override;

private:
    void Resize() const;

    Ref<UIGrid> _grid;
    Ref<UIWidget> _widget;
    Vector2 _wSize{0, 0};
};

} // namespace Vesk
