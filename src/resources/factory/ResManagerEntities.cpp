/*
 * Builds the objects that scripts see as entities, and takes entities back. A NewTree guards what
 * is being built until Keep is called, so Keep comes after the last step that can fail.
 * CreateEntity puts a pooled model under a new root that carries the Entity, while CreateObject
 * works on the instance itself.
 */
#include "resources/ResManager.h"

#include "host/binding/LuaBinding.h"
#include "platform/physics/Primitives.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/scene/NewTree.h"
#include "resources/pools/PrefabPoolManager.h"
#include "world/entities/Entity.h"
#include "world/preview/SmallWorld.h"

namespace Vesk {
namespace {

constexpr Vector3 kEntityBoxCenter{0, 0.5f, 0};
constexpr Vector3 kEntityBoxSize{1.5f};

// The root's box, of a fixed size, takes the place of the model's.
void ReplaceCollider(SceneObject& root, const SceneObject& model) {
    // A model without a BoxCollider leaves the root without one too. The model's own box is only
    // disabled, not removed.
    if (auto* own = model.Get<BoxCollider>()) {
        BoxCollider& box = root.Add<BoxCollider>();
        box.SetCenter(kEntityBoxCenter);
        box.SetSize(kEntityBoxSize);
        own->SetEnabled(false);
    }
}

// What a call makes it makes whole, or not at all.
template <typename Bound>
Bound& AddWhole(SceneObject& object) {
    NewTree made(object);
    Bound& bound = object.Add<Bound>();
    made.Keep();
    return bound;
}

Entity* Lua_CreateEmptyEntity() {
    SceneObject& object = SceneObject::Create("Object");
    // AddWhole would not do here, since it calls Keep before CallEntityExtent could run.
    NewTree made(object);
    Entity& entity = object.Add<Entity>();
    ResManager::CallEntityExtent(entity);
    made.Keep();
    return &entity;
}

LuaObject* Lua_CreateObjTypeType(int kind) {
    // A negative kind gives a bare LuaObject with no shape; 0 and above is taken as a Primitive
    // and gets an Entity.
    if (kind < 0) {
        return &AddWhole<LuaObject>(SceneObject::Create("Object"));
    }
    return &AddWhole<Entity>(CreatePrimitive(static_cast<Primitive>(kind)));
}

void Lua_AddCollider(Entity* entity, Primitive kind) {
    // Other kinds are ignored without an error, and for them the entity is not even checked.
    if (kind == Primitive::Cube) {
        Require(entity).Owner().Add<BoxCollider>();
    }
}

} // namespace

void ResManager::BindEntities(LuaBinding<ResManager>& bind) {
    bind.Method("CreateEntityI", CreateEntity);
    bind.Method("CreateEmptyEntity", Lua_CreateEmptyEntity);
    bind.Method("DestroyEntity", DestroyEntity);
    bind.Method("CreateObjectI", CreateObject);
    bind.Method("CreateObjTypeType", Lua_CreateObjTypeType);
    bind.Method("AddCollider", Lua_AddCollider);
    bind.Method("CreateSmallWorld", CreateSmallWorld);
}

LuaObject* ResManager::CreateObject(std::string_view path) {
    SceneObject* instance = Instantiate(path);
    if (instance == nullptr) {
        return nullptr;
    }
    NewTree made(*instance);
    // A prefab that brings its own LuaObject keeps it; otherwise an Entity fills that role.
    if (instance->Get<LuaObject>() == nullptr) {
        instance->Add<Entity>();
    }
    LuaObject& visible = LuaObject::MakeVisible(*instance);
    made.Keep();
    return &visible;
}

Entity* ResManager::CreateEntity(std::string_view path, int id) {
    SceneObject* model = PrefabPoolManager::Instance().Take(path);
    if (model == nullptr) {
        Log::Warning("CreateObject Load Failed At Path {}", path);
        return nullptr;
    }
    // Model and root need a guard each, because they are separate trees until SetParent joins
    // them.
    NewTree taken(*model);
    SceneObject& root = SceneObject::Create(model->Name());
    NewTree made(root);
    Entity& entity = root.Add<Entity>();
    root.SetLayer(HLayerMask::Entity);
    model->SetParent(&root);
    model->SetLocalPosition(Math::kZero);
    // Only the model's tilt about x survives: local angles of (270, 90, 5) become (270, 0, 0).
    model->SetLocalEuler({model->LocalEuler().x, 0, 0});
    ReplaceCollider(root, *model);
    // The ID is set first, so that it is in place when the extent call runs.
    entity.SetID(id);
    CallEntityExtent(entity);
    made.Keep();
    taken.Keep();
    return &entity;
}

SmallWorld& ResManager::CreateSmallWorld() {
    SceneObject::AdmitNew<SmallWorld>();
    return SceneObject::Create("Small World").Add<SmallWorld>();
}

void ResManager::DestroyEntity(Entity* entity) {
    if (entity != nullptr) {
        // The flash ends while the entity is still in use, before its object goes back to the
        // pool.
        entity->StopFlashWhite();
        PrefabPoolManager::Instance().RestorObject(entity->Owner());
    }
}

} // namespace Vesk
