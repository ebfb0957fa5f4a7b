#pragma once

#include "platform/math/Frustum.h"
#include "platform/render/pipeline/Painter.h"

namespace Vesk {

class Light;
enum class RenderPath;

// The lights, ambient light and fog of one camera's render.
class ViewLighting {
public:
    struct LocalLight {
        LightUniforms uniforms;
        const Light* light;
        float brightness;
    };

    void Gather(const Camera& camera, const Frustum& frustum);

    // Those that reach the view, besides the main light.
    std::span<const LocalLight> LocalLights() const { return _others; }

    // The main light, if it casts shadows and the quality level allows them.
    const Light* ShadowLight() const;

    // Fills in the view's light and fog, and returns its features.
    unsigned Describe(ViewUniforms& view) const;
    ObjectLighting For(const Renderer& renderer, const Bounds& bounds) const;

private:
    void ChooseLocalLights(int layer, const Bounds& bounds, ObjectLighting& lighting) const;

    RenderPath _path{};
    const Light* _sun = nullptr;
    std::vector<LocalLight> _others;
};

} // namespace Vesk
