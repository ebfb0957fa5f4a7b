/*
 * Projects a world position onto two axes at right angles to the normal and to each other, so that
 * corners with the same normal share one continuous, scaled layout.
 */
#include "platform/shatter/ShatterUvMapper.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(ShatterUvMapper, Component);

void ShatterUvMapper::Describe(Fields<ShatterUvMapper>& fields) {
    fields.Add("scale", &ShatterUvMapper::_scale);
}

Vector2 ShatterUvMapper::Map(Vector3 position, Vector3 normal) const {
    const Vector3 across = Math::Perpendicular(normal);
    const Vector3 along = Math::Cross(normal, across);
    return Vector2(Math::Dot(position, across), Math::Dot(position, along)) * _scale;
}

} // namespace Vesk
