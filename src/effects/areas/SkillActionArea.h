#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Vesk {

class LineRenderer;

// Draws the outline of a skill's area with the line renderer on its object, and destroys the object
// when its time is up.
class SkillActionArea final : public Component {
public:
    enum class ShapeType { None, Circle, Point, Fan, Rect, WorldPos };
    enum class PosType { World, Local, Target };

    static void Describe(Fields<SkillActionArea>& fields);

    bool showSkillArea = true;
    ShapeType shape = ShapeType::None;
    float fRadius = 0;
    float fAngle = 0;
    float fWidth = 0;
    float fHeight = 0;
    float fExistTime = 0;
    // For whoever places the object.
    float fDistance = 0;
    PosType posType = PosType::World;

protected:
    void OnStart() override;
    void OnAfterFrame() override;

private:
    void Draw();
    void TraceCircle();
    void TraceFan();
    void TraceRect();

    Ref<LineRenderer> lineRender;
    std::vector<Vector3> _points;
};

} // namespace Vesk
