#pragma once

#include "platform/math/Vector.h"
#include "ui/framework/VUIWidget.h"

#include <cstdint>

namespace Vesk {

// A row of a layer, or an element of a row, with the room to its left and above it.
template <typename Widget>
struct LayoutItem {
    Ref<Widget> widget;
    int dwMarginLeft = 0;
    int dwMarginTop = 0;
};

// The arithmetic that layouts, layers and rows share.
namespace LayoutFlow {

// Wide enough for any sum of the margins that scripts may give.
using Length = std::int64_t;

// Rounds down. Scripts rely on this: margins are halved along with the sizes when things are
// placed, although they are measured in full.
constexpr Length Half(Length length) {
    return length >> 1;
}

void Place(const VUIWidget& widget, Length x, Length y);
void Resize(VUIWidget& widget, Length width, Length height);
// A child with a plain toolkit widget at the next depth.
SceneObject& AddBox(const VUIWidget& parent, std::string_view name);

} // namespace LayoutFlow

} // namespace Vesk
