#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <optional>

namespace Vesk {

// A dash or a knock-back: slides its object along its facing, stops short of walls and ends on the
// ground. It reads and writes the local position.
class ActorCastMove final : public Component {
public:
    // Its CurvePaths shape every dash. Without it, dashes keep an even speed.
    inline static TemplateRef pathPrefab;

    // Moves between the two times, counted from now; backwards for a negative speed. Gives how long
    // the way takes at that speed, or none when it is blocked. Either way the last dash is over.
    std::optional<float> CastMove(float fSpeed, float fStart, float fEnd);
    void Stop() { m_fSpeed = 0; }

    Vector3 EndPosition() const { return m_vEndPos; }

protected:
    void OnFrame() override;

private:
    // False when a wall leaves too little room.
    bool StopShortOfWall();
    void DropEndToGround();

    // From the share of the time to the share of the way.
    Curve distanceCurve;
    double m_fBegin = 0;
    float m_fStart = 0;
    float m_fEnd = 0;
    float m_fSpeed = 0; // 0 while idle
    float m_fDistance = 0;
    Vector3 m_vDirection{0};
    Vector3 m_vStartPos{0};
    Vector3 m_vEndPos{0};
};

} // namespace Vesk
