#pragma once

#include "platform/math/Vector.h"

namespace Vesk {

template <typename T>
class Fields;

// How the world lies on the marker minimap's image.
struct DataMiniMap {
    static void Describe(Fields<DataMiniMap>& fields);

    // The place of a world point on the image.
    Vector3 ToMap(const Vector3& point) const;

    bool isStatic = true; // only a static map is turned to the north angle
    float m_fNorthAngle = 0;
    bool isRotatable = true; // the north angle has yet to be applied
    Vector2 offsetPos{0, 0}; // the world x and z at the image's origin
    Vector2 terrainSize{0, 0};
    Vector2 sceneScaleRatio{1, 1};
    Vector2 _viewPortSize{80, 80}; // kept for the scripts; nothing is drawn by it
    int dwPlayerID = -1;           // positive once the main player is known
};

} // namespace Vesk
