#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Vesk {

class Material;

// Fades one afterimage out, and destroys it.
class ActorMeshFadeInEffect final : public Component {
public:
    void Begin(std::shared_ptr<Material> material, float lifeTime);

protected:
    void OnFrame() override;

private:
    std::shared_ptr<Material> _material;
    float fl_lifeTime = 0;
    float fl_startTime = 0;
};

} // namespace Vesk
