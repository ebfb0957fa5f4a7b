#pragma once

#include "platform/render/lighting/RenderSettings.h"
#include "platform/scene/Component.h"

namespace Vesk {

// How a level file gives its render settings: they become current when this is created, and the
// defaults return when it is destroyed.
class LevelEnvironment final : public Component, public RenderSettings {
public:
    static void Describe(Fields<LevelEnvironment>& fields);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Vesk
