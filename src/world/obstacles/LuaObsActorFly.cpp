/*
 * Offers the settings of a flight to scripts, which can read but not set them through this
 * binding, along with a number that identifies the object.
 */
#include "world/obstacles/LuaObsActorFly.h"

#include "host/binding/LuaBinding.h"

namespace Vesk {

VESK_LUA_COMPONENT(LuaObsActorFly, ScriptedObstacle);

void LuaObsActorFly::Describe(Fields<LuaObsActorFly>& fields) {
    fields.Add("StartPosition", &LuaObsActorFly::StartPosition);
    fields.Add("LerpSpeed", &LuaObsActorFly::LerpSpeed);
    fields.Add("EndPosition", &LuaObsActorFly::EndPosition);
    fields.Add("LifeTime", &LuaObsActorFly::LifeTime);
    fields.Add("UpTime", &LuaObsActorFly::UpTime);
    fields.Add("DownTime", &LuaObsActorFly::DownTime);
    fields.Add("ExitDefault", &LuaObsActorFly::ExitDefault);
}

void LuaObsActorFly::Bind(LuaBinding<LuaObsActorFly>& bind) {
    bind.Read("eventName", [](LuaObsActorFly& self) { return self.Class().Name(); });
    bind.Read("StartPosition", &LuaObsActorFly::StartPosition);
    bind.Read("LerpSpeed", &LuaObsActorFly::LerpSpeed);
    bind.Read("EndPosition", &LuaObsActorFly::EndPosition);
    bind.Read("LifeTime", &LuaObsActorFly::LifeTime);
    bind.Read("UpTime", &LuaObsActorFly::UpTime);
    bind.Read("DownTime", &LuaObsActorFly::DownTime);
    bind.Read("ExitDefault", &LuaObsActorFly::ExitDefault);
    bind.Read("ObsFlag", &LuaObsActorFly::ObsFlag);
}

// Packs the generation above 24 bits of slot: generation 3 and slot 5 give 3 * 16777216 + 5 =
// 50331653. Slots must stay below 2^24 for the numbers to be distinct, and the sum below 2^53 to
// be exact as a double. Widening the generation first keeps its high bits in the shift.
double LuaObsActorFly::ObsFlag() const {
    constexpr int kSlotBits = 24;
    const Handle handle = GetHandle();
    return static_cast<double>((std::uint64_t{handle.generation} << kSlotBits) + handle.slot);
}

} // namespace Vesk
