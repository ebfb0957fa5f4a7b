#pragma once

namespace Vesk {

// The shapes of area queries and of skill markers.
enum class ShapeType : int { None, Circle, Point, Fan, Rect };

} // namespace Vesk
