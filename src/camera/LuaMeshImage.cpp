/*
 * Builds a four-cornered mesh and sizes it to cover a camera's view at the distance where its
 * object stands. init does the whole sequence: find the renderer, build the quad, turn it, fit it
 * to the view and set the material. The sizing methods only move the corners of the existing mesh,
 * so they need init to have run.
 */
#include "camera/LuaMeshImage.h"

#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/base/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/materials/Material.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "resources/ResManager.h"

namespace Vesk {

VESK_LUA_COMPONENT(LuaMeshImage, LuaObject);

void LuaMeshImage::Describe(Fields<LuaMeshImage>& fields) {
    fields.Add("width", &LuaMeshImage::_width);
}

void LuaMeshImage::Bind(LuaBinding<LuaMeshImage>& bind) {
    bind.LuaName("__NativeMeshImage");
    bind.Method("Init", [](LuaMeshImage& self, std::string_view materialPath, float distance) {
        // The distance must be set first, because screenSize reads it back from the local z.
        self.Owner().SetLocalPosition({0, 0, distance});
        self.init(materialPath, kMainCameraView);
    });
    bind.Ignored("PlayVideo");
    bind.Method("Clear", &LuaMeshImage::Clear);
}

LuaMeshImage& LuaMeshImage::CreateInstance(std::string_view name) {
    SceneObject::AdmitNew<MeshRenderer, LuaMeshImage>();
    SceneObject& object = SceneObject::Create(name);
    object.Add<MeshRenderer>();
    return object.Add<LuaMeshImage>();
}

void LuaMeshImage::init(std::string_view materialPath, float fieldOfView) {
    _meshRender = Owner().Get<MeshRenderer>();
    if (!_meshRender) {
        Log::Warning("LuaMeshImage RequireComponent is not complete..null:null");
        return;
    }
    // The mesh has to exist before screenSize, which rewrites its corners.
    BuildQuad();
    Owner().SetLocalEuler({0, 180, 0});
    screenSize(fieldOfView);
    if (!materialPath.empty()) {
        SetMaterial(ResManager::LoadResource<Material>(materialPath));
    }
}

void LuaMeshImage::screenSize(float fieldOfView) {
    // The marker is passed on unchanged, so an exact comparison finds it. If no main camera can be
    // had, the quad keeps the size it has.
    if (fieldOfView == kMainCameraView) {
        if (Game::Instance() == nullptr) {
            Log::Warning("can't find Camera with tag JQCamera...");
            return;
        }
        const Camera* camera = Game::GetMainCamera();
        if (camera == nullptr) {
            return;
        }
        fieldOfView = camera->FieldOfView();
    }
    const float distance = Owner().LocalPosition().z;
    // Half the height is the distance times the tangent of half the angle. At distance 10 and 60
    // degrees the height is about 11.5, and an aspect of 2 makes the width about 23.1.
    const float height = 2 * distance * std::tan(fieldOfView / 2 * Math::kDegreesToRadians);
    chgSize(height * Screen::Aspect(), height, 1);
}

void LuaMeshImage::chgSize(float width, float height, float rate) {
    const float x = width * rate / 2;
    const float y = height * rate / 2;
    // The corners run from lower left to lower right, upper right and upper left. BuildQuad lists
    // its texture coordinates in the same order.
    Require(_mesh.get()).EditPositions() = {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}};
}

void LuaMeshImage::SetMaterial(std::shared_ptr<Material> material) {
    _meshRender->SetSharedMaterial(std::move(material));
}

void LuaMeshImage::SetTexture(std::shared_ptr<Texture> texture) {
    Require(_meshRender->GetMaterial().get()).SetMainTexture(std::move(texture));
}

// Can be called before init too. Afterwards the quad can't be resized until init builds a new one.
void LuaMeshImage::Clear() {
    _mesh = nullptr;
    if (_meshRender) {
        _meshRender->SetMesh(nullptr);
    }
}

void LuaMeshImage::OnCreate() {
    LuaObject::OnCreate();
    Owner().SetLayer(HLayerMask::UI);
}

// It faces +z, and the half turn of its object shows it to the camera the right way round.
void LuaMeshImage::BuildQuad() {
    _mesh = std::make_shared<Mesh>();
    _mesh->SetName("chgImage");
    // The rate of 2 cancels the halving, so a _width of 4200 puts the corners at 4200 either side
    // of the centre.
    chgSize(static_cast<float>(_width), static_cast<float>(_width), 2);
    _mesh->EditNormals().assign(4, {0, 0, 5});
    // The first coordinate runs against x: after the half turn the corner at -x is on the right,
    // so it takes 1.
    _mesh->EditUvs() = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
    _mesh->SetQuadIndices(1);
    _meshRender->SetMesh(_mesh);
}

} // namespace Vesk
