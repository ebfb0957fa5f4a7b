#pragma once

#include "platform/render/pipeline/DrawList.h"

namespace Vesk {

class Light;

// The depth of the scene as the main light sees it, round the near part of a camera's view.
class ShadowMap {
public:
    // Draws the map, leaves it bound for lit passes, and tells the view how to read it. False, at
    // no cost to the device, when nothing casts a shadow.
    bool Draw(const Camera& camera, const Light& light, Painter& painter, ViewUniforms& view);

private:
    void GatherCasters(const Camera& camera, const Light& light, const Matrix4& viewProjection);
    void BindForDrawing();

    GpuObject _texture{GpuObject::Kind::Texture};
    GpuObject _framebuffer{GpuObject::Kind::Framebuffer};
    std::vector<DrawObject> _casters;
    DrawList _list;
};

} // namespace Vesk
