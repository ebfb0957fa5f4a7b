#pragma once

#include "platform/base/EnumNames.h"
#include "platform/base/Signal.h"
#include "platform/widgets/layout/UILayout.h"

#include <span>
#include <vector>

namespace Vesk {

// What grids and tables share: which children are their items, and in what order.
class UIItemLayout : public UILayout {
public:
    enum class Sorting { None, Alphabetic, Horizontal, Vertical };

    static void Describe(Fields<UIItemLayout>& fields);

    std::vector<SceneObject*> Items() const;
    void SetSorting(Sorting sorting) { _sorting = sorting; }
    void SetHideInactive(bool hide) { _hideInactive = hide; }

    void Reposition() final;

    // Raised after each layout.
    Signal<> repositioned;

protected:
    virtual void Arrange(std::span<SceneObject* const> items) = 0;

private:
    Sorting _sorting = Sorting::None;
    bool _hideInactive = true;
    bool _keepWithinPanel = false;
};

VESK_ENUM_NAMES(UIItemLayout::Sorting, None, Alphabetic, Horizontal, Vertical)

} // namespace Vesk
