/*
 * Lets scripts define a camera path and play an animation along it. Init finds or adds the path
 * and its animator, and the bindings reach both through the two references it fills. Values cross
 * between Lua tables and path structures in the LuaValue specialisations. Speed and orientation
 * marks are tied to control points, so they are checked against the path's present points whenever
 * they are read or written. ImportProperty loads a whole table of settings by running through the
 * names in kProperties.
 */
#include "camera/LuaPathCamera.h"

#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/tween/paths/CameraPath.h"
#include "platform/tween/paths/CameraPathAnimator.h"

namespace Vesk {
namespace {

using Anchor = CameraPath::Anchor;
using ControlPoint = CameraPath::ControlPoint;
using OrientationPoint = CameraPath::OrientationPoint;
using Placement = CameraPath::Placement;
using Shape = CameraPath::Shape;
using SpeedPoint = CameraPath::SpeedPoint;

constexpr int kPathCameraType = 2;

// ImportProperty writes in this order. "controlpoints" must stay ahead of "Orientations" and
// "speedArr", whose entries are dropped if the points they name don't exist yet.
constexpr std::string_view kProperties[] = {
    "controlpoints", "isLoop",   "interpolation", "Tension",      "Bias",
    "localPosition", "animMode", "speed",         "Orientations", "speedArr"};

// A missing vector reads as zero.
Vector3 VectorField(ILuaState& lua, int table, std::string_view key) {
    return lua.Field<std::optional<Vector3>>(table, key).value_or(Math::kZero);
}

Anchor ReadAnchor(ILuaState& lua, int table) {
    const auto index = [&](std::string_view key) {
        // A missing index becomes -1, which is no point, so IsOnPath turns down a mark that needs
        // it.
        return lua.Field<std::optional<int>>(table, key).value_or(-1);
    };
    return {
        .placement = lua.Field<Placement>(table, "positionModes"),
        .point = index("point"),
        .pointA = index("cpointA"),
        .pointB = index("cpointB"),
        .curveFraction = lua.Field<float>(table, "curvePercentage"),
        .percent = lua.Field<float>(table, "percent"),
    };
}

// Into the table on top.
void PutAnchor(ILuaState& lua, const Anchor& anchor) {
    lua.Put("positionModes", anchor.placement);
    lua.Put("percent", anchor.percent);
    lua.Put("curvePercentage", anchor.curveFraction);
    // Only the indices that the placement uses are written; the others are absent and would read
    // back as -1.
    if (anchor.placement == Placement::AtPoint) {
        lua.Put("point", anchor.point);
    } else if (anchor.placement == Placement::BetweenPoints) {
        lua.Put("cpointA", anchor.pointA);
        lua.Put("cpointB", anchor.pointB);
    }
}

} // namespace

// An entry that is no table reads as a point with nothing set.

template <>
struct LuaValue<ControlPoint> {
    static ControlPoint Read(ILuaState& lua, int index) {
        if (!lua.IsTable(index)) {
            return {};
        }
        return {VectorField(lua, index, "controlpoint"),
                VectorField(lua, index, "forwardControlPoint"),
                VectorField(lua, index, "backwardControlPoint")};
    }
    static void Push(ILuaState& lua, const ControlPoint& point) {
        lua.NewTable();
        lua.Put("controlpoint", point.position);
        lua.Put("forwardControlPoint", point.forwardHandle);
        lua.Put("backwardControlPoint", point.backwardHandle);
    }
};

template <>
struct LuaValue<SpeedPoint> {
    static SpeedPoint Read(ILuaState& lua, int index) {
        if (!lua.IsTable(index)) {
            return {};
        }
        // Scripts rely on this: the speed is an integer, so one with a fraction reads 0.
        return {ReadAnchor(lua, index), static_cast<float>(lua.Field<int>(index, "speed"))};
    }
    static void Push(ILuaState& lua, const SpeedPoint& point) {
        lua.NewTable();
        lua.Put("speed", point.speed);
        PutAnchor(lua, point.at);
    }
};

template <>
struct LuaValue<OrientationPoint> {
    static OrientationPoint Read(ILuaState& lua, int index) {
        if (!lua.IsTable(index)) {
            return {};
        }
        // One table holds both parts: the rotation's own fields and, beside them, those of the
        // anchor.
        return {ReadAnchor(lua, index), lua.To<Quaternion>(index)};
    }
    static void Push(ILuaState& lua, const OrientationPoint& point) {
        // Pushing the rotation leaves its table on top, and PutAnchor adds the anchor's fields to
        // that same table.
        lua.Push(point.rotation);
        PutAnchor(lua, point.at);
    }
};

namespace {

// With three points, the indices 0 to 2 exist, while 3 and -1 do not. A mark between two points
// needs both of them.
bool IsOnPath(const Anchor& anchor, const Shape& shape) {
    const auto exists = [&](int point) { return point >= 0 && point < std::ssize(shape.points); };
    switch (anchor.placement) {
    case Placement::AtPoint:
        return exists(anchor.point);
    case Placement::BetweenPoints:
        return exists(anchor.pointA) && exists(anchor.pointB);
    case Placement::AtPercent:
        return true;
    }
    // Reached by a number that matches none of the placements.
    return false;
}

template <typename Point, std::vector<Point> Shape::*kList>
std::vector<Point> ReadMarks(CameraPath& path) {
    // Filters a copy, so marks whose points are gone are hidden from the script but stay in the
    // path, and show again once such points exist.
    std::vector<Point> points = path.GetShape().*kList;
    std::erase_if(points, [&](const Point& point) { return !IsOnPath(point.at, path.GetShape()); });
    return points;
}

// Only a template can fix a point to a percentage.
template <typename Point, std::vector<Point> Shape::*kList>
void WriteMarks(CameraPath& path, std::optional<std::vector<Point>> points) {
    if (!points) {
        return;
    }
    // Here the filter is final: a mark refused now does not come back when points are added later,
    // so scripts must write the points first. The accepted marks replace the whole list, including
    // those that a template set.
    std::erase_if(*points, [&](const Point& point) {
        return point.at.placement == Placement::AtPercent || !IsOnPath(point.at, path.GetShape());
    });
    path.EditShape().*kList = std::move(*points);
}

void WriteControlPoints(CameraPath& path, std::optional<std::vector<ControlPoint>> points) {
    // No list leaves the points as they are, while an empty one removes them all. The marks are
    // not touched in either case.
    if (points) {
        path.EditShape().points = std::move(*points);
    }
}

// Binds one member of the shape under a script name. The member is a template argument, so the two
// functions need to capture nothing.
template <typename Value, Value Shape::*kMember>
void BindSetting(auto& path, std::string_view key) {
    path.Read(key, [](CameraPath& self) { return self.GetShape().*kMember; });
    path.Write(key, [](CameraPath& self, Value value) { self.EditShape().*kMember = value; });
}

// A call without an object keeps the present target and warns; to clear the target, scripts write
// nil to "animtarget".
void Lua_SetAnimTarget(CameraPathAnimator& animator, LuaObject* target) {
    if (target != nullptr) {
        animator.SetTarget(&target->Owner());
    } else {
        Log::Warning("LuaPahtCamera  Lua SetTarget is not LuaObject...");
    }
}

} // namespace

VESK_LUA_COMPONENT(LuaPathCamera, LuaExport);

void LuaPathCamera::Bind(LuaBinding<LuaPathCamera>& bind) {
    bind.LuaName("__NativePathCamera");
    bind.Read("dwType", [] { return kPathCameraType; });
    BindPath(bind);
    BindAnimator(bind);
}

void LuaPathCamera::BindPath(LuaBinding<LuaPathCamera>& bind) {
    auto path = bind.Through(&LuaPathCamera::_cameraPath);
    // Removes only the points. The marks stay stored, but those tied to a point are left out when
    // read.
    path.Method("Clear", [](CameraPath& self) { self.EditShape().points.clear(); });
    path.Method("AddPoint", [](CameraPath& self, std::optional<Vector3> position) {
        // Without a position the new point lies at zero. Its two handles keep their defaults,
        // since only "controlpoints" can set them.
        self.EditShape().points.push_back({.position = position.value_or(Math::kZero)});
    });
    BindSetting<bool, &Shape::loop>(path, "isLoop");
    BindSetting<CameraPath::Interpolation, &Shape::interpolation>(path, "interpolation");
    BindSetting<float, &Shape::tension>(path, "Tension");
    BindSetting<float, &Shape::bias>(path, "Bias");
    path.Read("controlpoints", [](CameraPath& self) { return self.GetShape().points; });
    path.Write("controlpoints", &WriteControlPoints);
    path.Read("speedArr", &ReadMarks<SpeedPoint, &Shape::speeds>);
    path.Write("speedArr", &WriteMarks<SpeedPoint, &Shape::speeds>);
    path.Read("Orientations", &ReadMarks<OrientationPoint, &Shape::orientations>);
    path.Write("Orientations", &WriteMarks<OrientationPoint, &Shape::orientations>);
}

void LuaPathCamera::BindAnimator(LuaBinding<LuaPathCamera>& bind) {
    auto animator = bind.Through(&LuaPathCamera::_cameraAnimator);
    animator.Method("Play", &CameraPathAnimator::Play);
    animator.Method("Stop", &CameraPathAnimator::Stop);
    animator.Method("SetAnimTarget", &Lua_SetAnimTarget);
    animator.Write("animtarget", [](CameraPathAnimator& self, LuaObject* target) {
        self.SetTarget(target != nullptr ? &target->Owner() : nullptr);
    });
    animator.Property("animMode", &CameraPathAnimator::GetMode, &CameraPathAnimator::SetMode);
    animator.Property("speed", &CameraPathAnimator::Speed, &CameraPathAnimator::SetSpeed);
}

// Must run before scripts use the path or the animator, as it fills both references. An animator
// that is already on the object keeps its own start setting; only one added here is told not to
// play by itself.
void LuaPathCamera::Init() {
    _cameraPath = &Owner().GetOrAdd<CameraPath>();
    _cameraAnimator = Owner().Get<CameraPathAnimator>();
    if (!_cameraAnimator) {
        _cameraAnimator = &Owner().Add<CameraPathAnimator>();
        _cameraAnimator->SetPlayOnStart(false);
    }
}

LuaExport::Keys LuaPathCamera::PropertyString() const {
    // The same list that ImportProperty goes through, so the names given out and the names read
    // stay in step.
    return kProperties;
}

void LuaPathCamera::ImportProperty(int dwIndex) {
    ILuaState& lua = Require(Game::LuaApi());
    const LuaStackGuard guard(lua);
    // A copy on top lets the loop use offsets from the top whatever dwIndex is. The guard removes
    // the copy at the end.
    lua.PushValue(dwIndex);
    for (const std::string_view key : kProperties) {
        lua.Push(key);
        // With the key pushed, the table is at -2. Afterwards the key is at -2 and its value at
        // -1, which is how WriteProperty finds them.
        lua.GetField(-2, key);
        // A missing key only logs a warning, and that setting keeps its present value.
        if (lua.IsNil(-1)) {
            Log::Warning("LuaPathCamera can't find key:{}", key);
        } else {
            WriteProperty(lua);
        }
        // Takes off the key and the value in both cases, so the table is on top again for the next
        // name.
        lua.Pop(2);
    }
}

} // namespace Vesk
