#pragma once

#include "platform/math/Color.h"

#include <optional>

namespace Vesk {
class SceneObject;
}

// An object's colour: that of its widget, else of its renderer's material, else of its light.
namespace Vesk::Tint {

std::optional<Color> Of(const SceneObject& object);
void Set(SceneObject& object, const Color& color);

} // namespace Vesk::Tint
