#pragma once

#include "ui/framework/layout/LayoutFlow.h"

#include <optional>
#include <vector>

namespace Vesk {

// One row of a VUILayoutLayer: labels, sprites and templates from left to right.
class VUILayerRow : public VUIWidget {
public:
    using Margin = std::optional<int>;

    static void Bind(LuaBinding<VUILayerRow>& bind);

    VUIWidget& AppendLabel(std::string_view text, Margin left, Margin top);
    // Counts down from the number that the text is; any other text is shown as it stands.
    VUIWidget& AppendCountdownLabel(std::string_view text, Margin left, Margin top);
    VUIWidget& AppendSprite(std::string_view atlas, std::string_view sprite, Margin left,
                            Margin top);
    // None when there is no such template.
    VUIWidget* AppendPrefab(std::string_view path, Margin left, Margin top);

    // Sizes itself around its elements and places them.
    void Readjust();

private:
    VUIWidget* Append(std::string_view kind, std::string_view path, Margin left, Margin top);

    std::vector<LayoutItem<VUIWidget>> _widgets;
};

} // namespace Vesk
