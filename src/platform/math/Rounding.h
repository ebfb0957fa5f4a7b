#pragma once

#include "platform/math/Vector.h"

#include <cmath>

namespace Vesk::Math {

// To whole numbers, and halves to the even one. glm::roundEven overflows an int on large values.
template <glm::length_t Length>
glm::vec<Length, float> RoundEven(glm::vec<Length, float> vector) {
    for (glm::length_t axis = 0; axis < Length; ++axis) {
        vector[axis] = std::nearbyint(vector[axis]);
    }
    return vector;
}

} // namespace Vesk::Math
