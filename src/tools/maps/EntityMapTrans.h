#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Vesk {

// Marks a point of a map layout from which players travel to another map.
class EntityMapTrans : public Component {
public:
    static void Describe(Fields<EntityMapTrans>& fields);

    float radius = 0;
    int dwDestMapID = 0;
    Vector3 dPos{0};
};

} // namespace Vesk
