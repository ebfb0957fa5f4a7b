#include "platform/math/Noise.h"

#include <stb_perlin.h>

namespace Vesk::Math {

float Noise(Vector3 point) {
    // The pattern repeats anyway; wrapping first keeps the library's integer casts in range.
    constexpr float kPeriod = 256;
    return stb_perlin_noise3(Mod(point.x, kPeriod), Mod(point.y, kPeriod), Mod(point.z, kPeriod), 0,
                             0, 0);
}

} // namespace Vesk::Math
