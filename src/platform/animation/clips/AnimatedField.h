#pragma once

#include "platform/math/Vector.h"

#include <optional>

namespace Vesk {

class Component;
struct Field;

// For a component that keeps anything derived from its declared fields, which clips write directly.
class AnimatedFieldListener {
public:
    // Only take a note here: the pose is still being written.
    virtual void OnFieldAnimated() = 0;

protected:
    ~AnimatedFieldListener() = default;
};

// A declared field as the four numbers of a track; nothing when its type cannot be animated.
std::optional<Vector4> ReadAnimatedField(Component& component, const Field& field);
void WriteAnimatedField(Component& component, const Field& field, const Vector4& value);

} // namespace Vesk
