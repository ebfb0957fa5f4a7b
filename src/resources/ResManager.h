#pragma once

#include "host/binding/LuaModule.h"
#include "platform/base/Asset.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

#include <functional>
#include <string>

namespace Vesk {

class Actor;
class ActorEffect;
class AnimationClip;
class AnimatorOverrideController;
class EffectTargetTrace;
class Entity;
class LuaCamera;
class LuaEffect;
class LuaLight;
class LuaMaterial;
class LuaObject;
class LuaRenderTexture;
class LuaTexture2D;
class Material;
class ObjectPanel;
class Shader;
class SmallWorld;
class VUIParticle;

// The "ResManager" table: the one rule by which assets are loaded, and the factory of everything
// that scripts put into the world. A function that returns a pointer gives none when it fails.
class ResManager {
public:
    // Gets the path and the asset, or none.
    using PfnAsyncLoadResource =
        std::function<void(const std::string&, const std::shared_ptr<Asset>&)>;

    static void Bind(LuaBinding<ResManager>& bind);
    static void RefLua() { _table.Build<ResManager>(); }
    static void UnrefLua() { _table.Release(); }

    // The load rule: from the bundle that the scripts select for this one load, else from the
    // built-in resources. None when the asset is missing or of another type.
    static std::shared_ptr<Asset> LoadResource(std::string_view path, const std::type_info& type);

    template <typename T = Asset>
    static std::shared_ptr<T> LoadResource(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadResource(path, typeid(T)));
    }

    // Start it on the host. A selected bundle that lacks the asset gives none: there is no
    // fallback.
    static Routine LoadResourceAsync(std::string path, const std::type_info& type,
                                     PfnAsyncLoadResource onFinish);
    // Reports a load without an asset, one frame later.
    static Routine WaitLoadAsyncFinish(std::string path, PfnAsyncLoadResource completion);
    // Asks the scripts to select a bundle for the path.
    static void CallSetBundle(std::string_view path);
    // Loads a built-in asset and then calls the function: at once, unless "ForceAsync" was called.
    static void AsyncLoad(std::string_view name, LuaRef pfn);

    // A copy of the template of that path, as a root object.
    static SceneObject* Instantiate(std::string_view path);
    static std::shared_ptr<AnimationClip> LoadAnimClip(std::string_view path);
    // An override controller is shared by all callers; any other kind is wrapped in a new one.
    static std::shared_ptr<AnimatorOverrideController> CreateActorCtrl(std::string_view ctrlName);
    static std::shared_ptr<Shader> GetShader(std::string_view name);
    // Not a copy: every caller shares it.
    static std::shared_ptr<Material> CreateMaterialFromPrefab(std::string_view name);
    static SceneObject* CreateSkinnedMesh(std::string_view resPath);

    // Unless immediate, at the end of the frame in which the delay has passed.
    static void DestroyGameObject(SceneObject& object, bool immediate = false, float delay = 0);
    // The same after the object's PreDestroy.
    static void DestroyLuaObject(LuaObject& obj, bool immediate = false);
    static void DestroyObject(LuaObject* obj);
    // Drops the effect pools that have been idle for their lifetime.
    static void Clear();

    // Entities.

    // The template's own LuaObject, or else an Entity.
    static LuaObject* CreateObject(std::string_view path);
    static Entity* CreateEntity(std::string_view path, int id);
    static void DestroyEntity(Entity* entity);
    static SmallWorld& CreateSmallWorld();
    // These pass a new object to the scripts' "EntityInit" and "ActorIInit".
    static void CallEntityExtent(const LuaObject& entity);
    static void CallActorExtent(const LuaObject& entity);
    static void AddFeetPoint(SceneObject& parent);

    // Actors. Given an actor, these put the skeleton under it instead of making a new root.

    static Actor& CreateEmptyActor(std::string_view name);
    static Actor* CreateActor(std::string_view name, Actor* actor = nullptr,
                              const TemplateRef& source = {});
    // One creation runs at a time. The function gets the actor, or nothing when that has been
    // destroyed meanwhile; it is not called when the skeleton fails.
    static void CreateActorAsync(std::string_view name, LuaRef pfnFinish, Actor* actor = nullptr);
    static void DestroyActor(Actor* actor);

    // Effects, which come from the effect pools and go back to them.

    static LuaEffect* CreateEffect(std::string_view path);
    static VUIParticle* CreateParticleEffect(std::string_view path);
    static void DestroyEffect(LuaEffect& effect);
    // The source takes the place of the path's template when the effect has no pool yet.
    static ActorEffect* CreateActorEffect(std::string_view path, const TemplateRef& source = {});
    // Its object is inactive.
    static EffectTargetTrace* CreateEffectTrace(std::string_view path);
    static void DestroyEffectTrace(EffectTargetTrace& trace);

    // Cameras, lights and handles.

    static LuaLight& CreateLight();
    static LuaCamera& CreateCamera();
    // -1 asks for the default format or depth.
    static LuaRenderTexture& CreateRenderTarget(int width, int height, int format, int depth);
    static LuaMaterial* CreateMaterial(std::string_view shaderName);
    static LuaTexture2D* LoadTexture2D(std::string_view path);
    // What has been downloaded from that address.
    static LuaTexture2D* GetCachedTexture2D(std::string_view url);
    // Ends the texture handles that neither the cache nor a script holds.
    static void DropUnusedTextureHandles();

    // The type is an enumHeadPanelType; any other number gives a plain panel.
    static ObjectPanel& CreateObjectPanel(SceneObject& followed, int type);

private:
    static void BindEntities(LuaBinding<ResManager>& bind);
    static void BindActors(LuaBinding<ResManager>& bind);
    static void BindEffects(LuaBinding<ResManager>& bind);
    static void BindTextures(LuaBinding<ResManager>& bind);

    inline static LuaModule _table;
};

} // namespace Vesk
