/*
 * Runs a timed transition that scripts can start and end. StartTranstion only notes the time, and
 * OnFrame does the rest: it calls OnStartTranstion on the first frame, then OnUpdate on each frame
 * until the time has passed, when EndTranstion and OnEndTranstion close the run.
 */
#include "world/obstacles/LuaObstacles.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Clock.h"

namespace Vesk {

VESK_LUA_COMPONENT(LuaObstacles, ScriptedObstacle);

void LuaObstacles::Describe(Fields<LuaObstacles>& fields) {
    fields.Add("bTransport", &LuaObstacles::_bTransport);
    fields.Add("numtimes", &LuaObstacles::_numtimes);
    fields.Add("time", &LuaObstacles::_time);
    fields.Method("StartTranstion", &LuaObstacles::StartTranstion);
    fields.Method("EndTranstion", &LuaObstacles::EndTranstion);
    fields.Method("PlayParam", &LuaObstacles::PlayParam);
}

void LuaObstacles::Bind(LuaBinding<LuaObstacles>& bind) {
    bind.Read("eventName", [](LuaObstacles& self) { return self.Class().Name(); });
    bind.Read("bTransport", &LuaObstacles::_bTransport);
    bind.Read("dwTimes", &LuaObstacles::_numtimes);
    bind.Read("time", &LuaObstacles::_time);
    bind.OnOwner().Read("objName", &SceneObject::Name);
    bind.Write("bStartTranstion", [](LuaObstacles& self, bool start) {
        start ? self.StartTranstion() : self.EndTranstion();
    });
}

void LuaObstacles::StartTranstion() {
    m_StartTime = Clock::Time();
}

void LuaObstacles::EndTranstion() {
    // The state is cleared before the script is called, so the script may start another transition
    // from its callback, and the next frame begins that one with OnStartTranstion.
    m_bInitStart = false;
    m_StartTime.reset();
    LuaCall::Method(*this, "OnTimeEndTranstion").IfDefined().Run();
}

void LuaObstacles::OnFrame() {
    if (!m_StartTime) {
        return;
    }
    const float elapsed = Clock::Time() - *m_StartTime;
    const float fraction = Fraction(elapsed, _time);
    if (!std::exchange(m_bInitStart, true)) {
        OnStartTranstion();
    }
    // With a time of 2, a start at 10 and a frame at 12.1, this passes 2.1 seconds, and the run
    // ends in the same frame.
    OnUpdate(elapsed, fraction);
    if (fraction >= 1) {
        EndTranstion();
        OnEndTranstion();
    }
}

} // namespace Vesk
