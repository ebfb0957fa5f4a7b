/*
 * Carries field values between components and the four-part vectors that animation works with.
 * Reading and writing try the same six types: float, Color, int, bool, Vector2 and Vector3. A
 * field of another type reads as nothing, and a write leaves it as it is.
 */
#include "platform/animation/clips/AnimatedField.h"

#include "platform/scene/Component.h"
#include "platform/scene/declaration/Declaration.h"

namespace Vesk {
namespace {

template <typename T>
T* As(Component& component, const Field& field) {
    // The type has to match exactly, as the untyped address may only be cast to what it really
    // holds.
    return field.type->type == typeid(T) ? static_cast<T*>(field.address(&component)) : nullptr;
}

} // namespace

std::optional<Vector4> ReadAnimatedField(Component& component, const Field& field) {
    if (const auto* number = As<float>(component, field)) {
        // A lone number fills all four parts, but only x is used when it is written back.
        return Vector4(*number);
    }
    if (const auto* color = As<Color>(component, field)) {
        return color->ToVector();
    }
    if (const auto* integer = As<int>(component, field)) {
        return Vector4(static_cast<float>(*integer));
    }
    if (const auto* flag = As<bool>(component, field)) {
        return Vector4(*flag ? 1.0f : 0.0f);
    }
    if (const auto* pair = As<Vector2>(component, field)) {
        return Vector4(*pair, 0, 0);
    }
    if (const auto* triple = As<Vector3>(component, field)) {
        return Vector4(*triple, 0);
    }
    return std::nullopt;
}

void WriteAnimatedField(Component& component, const Field& field, const Vector4& value) {
    // Blended values fall between whole ones: an int rounds, so 2.6 becomes 3, and a bool is true
    // from 0.5 up.
    if (auto* number = As<float>(component, field)) {
        *number = value.x;
    } else if (auto* color = As<Color>(component, field)) {
        *color = Color::FromVector(value);
    } else if (auto* integer = As<int>(component, field)) {
        *integer = Math::RoundToInt(value.x);
    } else if (auto* flag = As<bool>(component, field)) {
        *flag = value.x >= 0.5f;
    } else if (auto* pair = As<Vector2>(component, field)) {
        *pair = Vector2(value);
    } else if (auto* triple = As<Vector3>(component, field)) {
        *triple = Vector3(value);
    }
    // Told after the value is stored, so the listener can read the new one.
    if (auto* listener = Cast<AnimatedFieldListener>(&component)) {
        listener->OnFieldAnimated();
    }
}

} // namespace Vesk
