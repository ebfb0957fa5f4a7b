#pragma once

#include "platform/widgets/core/UIWidget.h"

namespace Vesk {

// A widget that shows a 3D object, usually an effect, at its own place in the panel's draw order.
class UIParticle : public UIWidget {
public:
    static void Describe(Fields<UIParticle>& fields);

    SceneObject* modelGameObject() const override;
    void SetModelGameObject(SceneObject* model) override;
    bool IsLayerChanglable() const override { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnchor() override;

private:
    Ref<SceneObject> mModel;
};

} // namespace Vesk
