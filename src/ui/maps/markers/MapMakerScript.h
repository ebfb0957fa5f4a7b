#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Vector.h"

namespace Vesk {

class SceneObject;
class VUIWidget;
struct DataMiniMap;

// One marker of the marker minimap. Scripts may destroy its object, and it then does nothing.
class MapMakerScript {
public:
    explicit MapMakerScript(SceneObject& icon);

    // -1 while it is new, and 0 once it has been released.
    int bindedEntityID() const { return m_targetID; }
    void BindSceneEntity(int entityId) { m_targetID = entityId; }
    // Hides it too.
    void UnbindSceneEntity();

    SceneObject* bindObject() const;
    // Of its object, in the world. Throws when that is gone.
    Vector3 GetAbsPosition() const;
    // What the scripts dress. It is added and bound beside the map if need be.
    VUIWidget& vuiWidget(const VUIWidget& map) const;

    void SetActive(bool active);
    // Stands where its entity does, and points where that faces.
    void Follow(const DataMiniMap& placement);
    // Stands upright at that point of the world.
    void SetStaticPosition(const Vector3& point, const DataMiniMap& placement);
    void DestroySelf();

private:
    int m_targetID = -1;
    Ref<SceneObject> _iconTransform;
};

} // namespace Vesk
