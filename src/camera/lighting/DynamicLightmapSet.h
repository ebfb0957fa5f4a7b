#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace Vesk {

class Texture2D;

// Replaces the level's light maps from its start until it is destroyed.
class DynamicLightmapSet : public Component {
public:
    static void Describe(Fields<DynamicLightmapSet>& fields);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    using Lightmaps = std::vector<std::shared_ptr<Texture2D>>;

    Lightmaps _lightmaps;
    std::optional<Lightmaps> _replaced;
};

} // namespace Vesk
