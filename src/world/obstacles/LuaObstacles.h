#pragma once

#include "world/obstacles/ScriptedObstacle.h"

namespace Vesk {

// An obstacle that runs for a set time, and then calls "OnTimeEndTranstion" of its own table.
class LuaObstacles : public ScriptedObstacle {
public:
    static void Describe(Fields<LuaObstacles>& fields);
    static void Bind(LuaBinding<LuaObstacles>& bind);

    float Time() const { return _time; }

    // A running transition starts its clock anew, without another OnStartTranstion.
    void StartTranstion();
    // Tells the script, even when idle, and skips OnEndTranstion.
    void EndTranstion();
    virtual void PlayParam() {}

protected:
    void OnFrame() override;

    virtual void OnStartTranstion() {}
    // With the seconds and the fraction that have passed. The last call may exceed the time.
    virtual void OnUpdate(float /*t*/, float /*present*/) {}
    virtual void OnEndTranstion() {}

private:
    bool _bTransport = true;
    int _numtimes = 0;
    float _time = 0;

    std::optional<float> m_StartTime; // none while idle
    bool m_bInitStart = false;
};

} // namespace Vesk
