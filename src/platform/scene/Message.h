#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <string>
#include <variant>

namespace Vesk {

// The one argument of a method that is called by name.
using Message =
    std::variant<std::monostate, bool, int, float, std::string, Vector3, Color, Ref<Object>>;

} // namespace Vesk
