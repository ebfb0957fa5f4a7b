/*
 * Creates an actor's instance and keeps the EntityRes that Share returns. A failed creation leaves
 * the earlier one in place, and is logged only when there is a path.
 */
#include "resources/pools/ActorFactory.h"

#include "platform/scene/SceneObject.h"

namespace Vesk {

Ref<SceneObject> ActorFactory::CreateObject(bool isActive) {
    const Ref<SceneObject> instance = Instantiate(isActive);
    if (instance) {
        _entityRes = EntityRes::Share(*ResObject(), *instance);
    } else if (!Path().empty()) {
        Log::Warning("LoadResource failed {}", Path());
    }
    return instance;
}

} // namespace Vesk
