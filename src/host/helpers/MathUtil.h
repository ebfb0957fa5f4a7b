#pragma once

#include <cmath>

// The angle arithmetic of the scene's area queries.
namespace Vesk::MathUtil {

constexpr float MATH_PI = 3.1415927f;
constexpr float MATH_2PI = 6.2831855f;
constexpr float MATH_1DIVPI = 0.31830987f;
constexpr float MATH_1DIV2PI = 0.15915494f;
constexpr float MATH_PIDIV2 = 1.5707964f;
constexpr float MATH_PIDIV4 = 0.7853982f;

// These two clamp their argument to [-1, 1], and take what is not a number for -1.
inline float ACos(float fValue) {
    return fValue > -1 ? static_cast<float>(std::acos(std::fmin(fValue, 1.0))) : MATH_PI;
}

inline float ASin(float fValue) {
    return fValue > -1 ? static_cast<float>(std::asin(std::fmin(fValue, 1.0))) : -MATH_PIDIV2;
}

constexpr float ConvertToRadian(float fValue) {
    return fValue * 0.017453292f;
}

constexpr float ConvertToDegree(float fValue) {
    return fValue * 57.295776f;
}

} // namespace Vesk::MathUtil
