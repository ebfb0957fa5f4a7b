#pragma once

namespace Vesk {

// Scripts know these by number.
enum class DragDirection { None, Right, Left, Up, Down };

} // namespace Vesk
