#pragma once

#include "platform/render/pipeline/DrawList.h"
#include "platform/render/pipeline/ViewLighting.h"

namespace Vesk {

// The deferred path of a camera's render. Lit opaque surfaces are drawn once into several targets,
// with their ambient and main light; then every local light is added over the pixels it reaches;
// then the picture and its depth go into the camera's target, for what draws forward after them.
class DeferredLighting {
public:
    DeferredLighting();
    ~DeferredLighting();

    // Leaves the painter begun on its own targets.
    void Draw(DrawList& surfaces, std::span<const ViewLighting::LocalLight> lights,
              const ViewUniforms& view, unsigned features, PixelRect area, Painter& painter);
    // Into the target that the painter has begun; only where a surface was drawn.
    void Compose(Painter& painter);

private:
    static constexpr int kTargetCount = 4; // colour, lit surface, normal and layer, depth

    void BindForDrawing(int width, int height);
    void Allocate();
    void BindForReading(int firstTarget);
    void DrawLights(std::span<const ViewLighting::LocalLight> lights, const ViewUniforms& view,
                    Painter& painter);

    std::array<GpuObject, kTargetCount> _targets;
    GpuObject _surfaces{GpuObject::Kind::Framebuffer}; // all the targets
    GpuObject _picture{GpuObject::Kind::Framebuffer};  // the colour alone, for the lights
    int _width = 0;
    int _height = 0;
    std::shared_ptr<Material> _lightMaterial;
    std::shared_ptr<Material> _composeMaterial;
    ObjectLighting _light;
};

} // namespace Vesk
