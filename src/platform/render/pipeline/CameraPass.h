#pragma once

#include "platform/render/pipeline/DrawList.h"
#include "platform/render/pipeline/ViewLighting.h"

namespace Vesk {

// One camera's render, from culling to its image effects. Its lists are kept for the next render.
class CameraPass {
public:
    // Listeners may run other cameras from inside this.
    static void Run(Camera& camera);

private:
    void Render(Camera& camera);
    void Cull(const Camera& camera, const Frustum& frustum);
    void TellAboutToDraw(Camera& camera);
    void PrepareObjects(const Camera& camera);
    void DrawShadows(const Camera& camera, ViewUniforms& view);
    void FillList(const Camera& camera);
    void Draw(const Camera& camera, const Frustum& frustum);
    void PostProcess(Camera& camera);

    std::vector<DrawObject> _objects;
    std::vector<Matrix4> _projections;
    std::vector<Component*> _effects;
    ViewLighting _lighting;
    DrawList _list;
    DrawList _deferredList; // what the deferred path draws before the list
};

// Where the camera stands and what it sees, without light or fog.
ViewUniforms ViewOf(const Camera& camera);
bool ClearsColor(const Camera& camera);

} // namespace Vesk
