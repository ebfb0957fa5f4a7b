#include "resources/pools/PoolMgrController.h"

#include "host/Game.h"
#include "platform/scene/Declare.h"
#include "resources/pools/AnimatorPoolMgr.h"
#include "resources/pools/FxEffectPoolMgre.h"
#include "resources/pools/PrefabPoolManager.h"

namespace Vesk {

VESK_COMPONENT(PoolMgrController, Component);

void PoolMgrController::CreateInstance() {
    if (!_instance) {
        _instance = &Game::Host().Owner().Add<PoolMgrController>();
    }
}

void PoolMgrController::OnCreate() {
    _poolMgrSet = {&FxEffectPoolMgre::Instance(), &PrefabPoolManager::Instance(),
                   &AnimatorPoolMgr::Instance()};
}

void PoolMgrController::OnUpdate() {
    for (IPoolManager* manager : _poolMgrSet) {
        manager->OnUpdate();
    }
}

void PoolMgrController::OnDestroy() {
    for (IPoolManager* manager : _poolMgrSet) {
        manager->OnDestroy();
    }
}

} // namespace Vesk
