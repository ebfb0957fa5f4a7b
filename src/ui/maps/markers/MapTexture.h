#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Vector.h"

namespace Vesk {

class SceneObject;
class UITexture;
template <typename T>
class Fields;

// The marker minimap's image, which slides inside a container that turns.
class MapTexture {
public:
    static void Describe(Fields<MapTexture>& fields);

    // Finds and measures the image's widget.
    void Init();
    // The width follows. Does nothing without the image's widget.
    void SetHeigh(int height, float aspect);
    Vector2 ImageSize() const { return _imgSize; }

    Ref<SceneObject> mapImgObject;
    Ref<SceneObject> mapContainer;

private:
    Ref<UITexture> _texture;
    Vector2 _imgSize{0, 0};
};

} // namespace Vesk
