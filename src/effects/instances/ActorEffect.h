#pragma once

#include "effects/instances/LuaEffect.h"

#include <string>

namespace Vesk {

// An effect that belongs to an entity or to the scene.
class ActorEffect : public LuaEffect {
public:
    // The bone that it was made for; empty for none.
    const std::string& BoneName() const { return _boneName; }
    void SetBoneName(std::optional<std::string_view> name) { _boneName = name.value_or(""); }
    // The number under which the scene keeps it, or 0.
    int ID() const { return _id; }
    void SetID(int id) { _id = id; }

    // Hangs it under the node, if there is one, with its local pose and on the effect layer.
    void Setup(SceneObject* node);

private:
    std::string _boneName;
    int _id = 0;
};

} // namespace Vesk
