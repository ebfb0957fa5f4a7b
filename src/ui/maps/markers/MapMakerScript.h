#pragma once

#include "platform/base/Ref.h"

namespace Vesk {

class SceneObject;
class VUIWidget;
struct DataMiniMap;

// One marker of the marker minimap. Scripts may destroy its object, and it then does nothing.
class MapMakerScript {
public:
    explicit MapMakerScript(SceneObject& icon);

    SceneObject* bindObject() const;
    // What the scripts dress. It is added and bound beside the map if need be.
    VUIWidget& vuiWidget(const VUIWidget& map) const;

    void SetActive(bool active);
    // Stands where the subject does, and points where it faces.
    void Follow(const SceneObject& subject, const DataMiniMap& placement);
    void DestroySelf();

private:
    Ref<SceneObject> _iconTransform;
};

} // namespace Vesk
