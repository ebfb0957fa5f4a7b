#pragma once

#include "platform/base/Ref.h"

#include <memory>
#include <vector>

namespace Vesk {

class Material;
class SceneObject;
class UIWidget;

// The 3D object that a draw call stands for, and which takes that call's render queue and layer.
class UIParticleData {
public:
    // Activates the widget's model object, whatever its state was.
    explicit UIParticleData(const UIWidget& widget);

    bool IsLayerChanglable() const { return mIsLayerChanglable; }

    // Collects the materials of the object's active renderers, if its queue may be changed.
    void RebuildMaterials();
    // Returns how many queues it has used, which is always one.
    int SetRenderQueue(int start);
    // Of the object and all below it.
    void SetLayer(int layer);
    void SetActive(bool active);

private:
    Ref<SceneObject> mGameObject;
    bool mIsLayerChanglable;
    std::vector<std::shared_ptr<Material>> newMats;
};

} // namespace Vesk
