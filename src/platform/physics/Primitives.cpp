/*
 * Builds a scene object that is drawn and can be hit at once. The mesh is looked up first, since
 * it gives the object its name, then the renderer gets it, and AddCollider picks the collider
 * last.
 */
#include "platform/physics/Primitives.h"

#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/CapsuleCollider.h"
#include "platform/physics/colliders/MeshCollider.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/render/materials/Material.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Vesk {
namespace {

void AddCollider(SceneObject& object, Primitive shape) {
    switch (shape) {
    case Primitive::Sphere:
        object.Add<SphereCollider>();
        break;
    case Primitive::Capsule:
    // A cylinder gets a capsule too, so its collider has rounded ends.
    case Primitive::Cylinder:
        object.Add<CapsuleCollider>();
        break;
    case Primitive::Cube:
        object.Add<BoxCollider>();
        break;
    case Primitive::Plane:
    case Primitive::Quad:
        object.Add<MeshCollider>();
        break;
    }
}

} // namespace

SceneObject& CreatePrimitive(Primitive shape) {
    const std::shared_ptr<Mesh>& mesh = PrimitiveMesh(shape);
    SceneObject& object = SceneObject::Create(mesh->Name());
    auto& renderer = object.Add<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetSharedMaterial(Material::Default());
    // Must follow SetMesh: box and mesh colliders without dimensions of their own take them from
    // the mesh the renderer draws.
    AddCollider(object, shape);
    return object;
}

} // namespace Vesk
