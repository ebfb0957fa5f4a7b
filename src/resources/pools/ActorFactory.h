#pragma once

#include "resources/pools/EntityRes.h"
#include "resources/pools/PrefabFactory.h"

namespace Vesk {

// Makes the skeletons of one actor's pool, which share the EntityRes of their template.
class ActorFactory final : public PrefabFactory {
public:
    using PrefabFactory::PrefabFactory;

    // None before the first creation.
    const EntityResRef& EntityResource() const { return _entityRes; }

    Ref<SceneObject> CreateObject(bool isActive) override;

private:
    EntityResRef _entityRes;
};

} // namespace Vesk
