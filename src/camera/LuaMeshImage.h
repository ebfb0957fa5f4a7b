#pragma once

#include "host/binding/LuaObject.h"

#include <memory>

namespace Vesk {

class Material;
class Mesh;
class MeshRenderer;
class Texture;

// A quad that hangs under a camera and fills its view. It needs a mesh renderer on its object.
class LuaMeshImage : public LuaObject {
public:
    // As a field of view: that of the host's main camera.
    static constexpr float kMainCameraView = -1;

    static void Describe(Fields<LuaMeshImage>& fields);
    static void Bind(LuaBinding<LuaMeshImage>& bind);

    static LuaMeshImage& CreateInstance(std::string_view name);

    // Builds a new quad. An empty path keeps the material.
    void init(std::string_view materialPath, float fieldOfView);
    // Sizes the quad to fill that view at its present distance.
    void screenSize(float fieldOfView);
    void chgSize(float width, float height, float rate);
    void SetMaterial(std::shared_ptr<Material> material);
    void SetTexture(std::shared_ptr<Texture> texture);
    void Clear();

protected:
    void OnCreate() override;

private:
    void BuildQuad();

    int _width = 4200; // half the quad's size until it is fitted to a view

    Ref<MeshRenderer> _meshRender;
    std::shared_ptr<Mesh> _mesh;
};

} // namespace Vesk
