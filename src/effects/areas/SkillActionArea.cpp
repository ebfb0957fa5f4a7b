/*
 * Traces the outline of a skill's area anew each frame and counts down the object's remaining
 * time. Draw picks a tracer by shape; the tracers fill the shared _points list, which Draw empties
 * before and closes after. They start from the object's present position, so the outline follows
 * it.
 */
#include "effects/areas/SkillActionArea.h"

#include "platform/base/Clock.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_ENUM_NAMES(SkillActionArea::ShapeType, None, Circle, Point, Fan, Rect, WorldPos)
VESK_ENUM_NAMES(SkillActionArea::PosType, World, Local, Target)

VESK_COMPONENT(SkillActionArea, Component);

void SkillActionArea::Describe(Fields<SkillActionArea>& fields) {
    fields.Add("showSkillArea", &SkillActionArea::showSkillArea);
    fields.Add("shape", &SkillActionArea::shape);
    fields.Add("fRadius", &SkillActionArea::fRadius);
    fields.Add("fAngle", &SkillActionArea::fAngle);
    fields.Add("fWidth", &SkillActionArea::fWidth);
    fields.Add("fHeight", &SkillActionArea::fHeight);
    fields.Add("fExistTime", &SkillActionArea::fExistTime);
    fields.Add("fDistance", &SkillActionArea::fDistance);
    fields.Add("posType", &SkillActionArea::posType);
}

void SkillActionArea::OnStart() {
    lineRender = Owner().Get<LineRenderer>();
}

void SkillActionArea::OnAfterFrame() {
    // Without a renderer nothing is drawn, but the time below still runs out.
    if (showSkillArea && lineRender) {
        Draw();
    }
    fExistTime -= Clock::Delta();
    // With fExistTime left at 0 the object goes in its first frame.
    if (fExistTime <= 0) {
        Owner().Destroy();
    }
}

void SkillActionArea::Draw() {
    _points.clear();
    switch (shape) {
    case ShapeType::Circle:
        TraceCircle();
        break;
    case ShapeType::Fan:
        TraceFan();
        break;
    case ShapeType::Rect:
        TraceRect();
        break;
    // The other shapes have no outline. They must leave before front(), which needs a point in the
    // list.
    default:
        return;
    }
    // Repeating the first point closes the line.
    _points.push_back(_points.front());
    lineRender->SetPoints(_points);
}

void SkillActionArea::TraceCircle() {
    constexpr float kStepRadians = 0.2f;
    const Vector3 centre = Owner().Position();
    // The step does not divide a full turn, so the loop may go one step beyond it: the last point
    // is at 6.4 radians, just past 6.283, and no gap stays open.
    for (float radians = 0; radians <= 2 * Math::kPi + kStepRadians; radians += kStepRadians) {
        _points.push_back(centre + Vector3(std::cos(radians), 0, std::sin(radians)) * fRadius);
    }
}

void SkillActionArea::TraceFan() {
    constexpr float kStepAngle = 0.5f;
    const Vector3 centre = Owner().Position();
    const Vector3 ahead = Owner().Forward() * fRadius;
    // The arc ends at the last step that lies strictly inside the opening.
    const float halfOpening = Math::Clamp(fAngle, 0, 360) / 2;
    // For an fAngle of 60 the half is 30 degrees, which makes 60 steps less one, so the arc runs
    // from -29.5 to 29.5. An angle of 0 still leaves one point straight ahead.
    const int steps = std::max(Math::CeilToInt(halfOpening / kStepAngle) - 1, 0);
    _points.push_back(centre);
    for (int step = -steps; step <= steps; ++step) {
        _points.push_back(centre + Math::AngleAxis(kStepAngle * step, Math::kUp) * ahead);
    }
}

void SkillActionArea::TraceRect() {
    const Vector3 base = Owner().Position();
    const Vector3 side = Owner().Right() * (fWidth / 2);
    const Vector3 ahead = Owner().Forward() * fHeight;
    // The object stands in the middle of the near edge. A width of 2 and a height of 5 put the
    // corners 1 to either side, and the far edge 5 ahead.
    _points = {base, base - side, base - side + ahead, base + side + ahead, base + side};
}

} // namespace Vesk
