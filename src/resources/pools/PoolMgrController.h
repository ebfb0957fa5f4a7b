#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

class IPoolManager;

// Sits on the host object, ticks the three pool managers and empties them when it goes.
class PoolMgrController final : public Component {
public:
    enum EN_POLLMANAGET { EFFECT, PREFAB, ANIM, COUNT };

    // Does nothing while there is one.
    static void CreateInstance();
    static PoolMgrController* Instance() { return _instance.Get(); }

    void OnUpdate();
    IPoolManager& GetPoolMgr(EN_POLLMANAGET enType) const { return *_poolMgrSet.at(enType); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    inline static Ref<PoolMgrController> _instance;

    std::array<IPoolManager*, COUNT> _poolMgrSet{};
};

} // namespace Vesk
