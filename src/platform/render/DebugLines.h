#pragma once

#include "platform/math/Color.h"

namespace Vesk {

class Painter;

// Lines in the world that the main camera draws over its picture, for one frame.
namespace DebugLines {

void Add(Vector3 from, Vector3 to, Color color = Color::kWhite);

// For the pipeline.
void Draw(Painter& painter);
void Clear();

} // namespace DebugLines
} // namespace Vesk
