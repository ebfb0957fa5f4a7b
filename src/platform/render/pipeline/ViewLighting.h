#pragma once

#include "platform/math/Frustum.h"
#include "platform/render/pipeline/Painter.h"

namespace Vesk {

class Light;

// The lights, ambient light and fog of one camera's render.
class ViewLighting {
public:
    void Gather(const Camera& camera, const Frustum& frustum);

    // The main light, if it casts shadows and the quality level allows them.
    const Light* ShadowLight() const;

    // Fills in the view's light and fog, and returns its features.
    unsigned Describe(ViewUniforms& view) const;
    ObjectLighting For(const Renderer& renderer, const Bounds& bounds) const;

private:
    struct LocalLight {
        LightUniforms uniforms;
        const Light* light;
        float brightness;
    };

    void ChooseLocalLights(int layer, const Bounds& bounds, ObjectLighting& lighting) const;

    const Light* _sun = nullptr;
    std::vector<LocalLight> _others;
};

} // namespace Vesk
