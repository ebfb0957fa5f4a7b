#pragma once

#include "effects/trails/LightningBolt.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace Vesk {

// Shoots lightning from its entity, and reuses the bolts.
class ActorLightningBolet final : public Component {
public:
    static void Describe(Fields<ActorLightningBolet>& fields);

    // Does nothing when there is no template for a bolt.
    void DoLightningEffect(SceneObject* target, float time, float delay);

protected:
    void OnCreate() override { LoadBolt(); }
    void OnAfterFrame() override;
    void OnDestroy() override;

private:
    void LoadBolt();
    LightningBolt& FreeBolt();
    float BoltHeight() const;

    TemplateRef objBolt;
    std::vector<LightningBolt> _boltList;
};

} // namespace Vesk
