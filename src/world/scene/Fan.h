#pragma once

#include "platform/math/Vector.h"

namespace Vesk {

// A fan of a query: what lies within half its width of its heading, seen from its apex, in degrees
// clockwise from +z. A difference in height counts as a turn away from the z axis. Only the bearing
// is tested: the reach is the circle's.
class Fan {
public:
    Fan(Vector3 apex, float width, float heading);

    // The same answer as ContainsByBearing, to the bit; but where a point lies clearly inside or
    // outside, a dot product tells it without the bearing's arc cosine.
    bool Contains(Vector3 point) const;
    // Works the point's bearing out and compares it with the heading.
    bool ContainsByBearing(Vector3 point) const;

private:
    Vector3 _apex;
    float _halfWidth;
    float _heading;
    bool _hasQuickTest = false;
    double _headingX = 0;
    double _headingZ = 0;
    double _cosHalfWidth = 0;
};

} // namespace Vesk
