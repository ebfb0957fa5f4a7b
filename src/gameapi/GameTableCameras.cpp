/*
 * Builds and switches the game's cameras for scripts, and offers the lights, sky, mesh textures
 * and post effects that go with the view. The main camera is set up first, because that creates
 * the lasting pivot under which the main and extra cameras hang; without the pivot the calls for
 * an extra camera only log an error. The Game object holds the pivot and both cameras, and adding
 * or removing the extra one switches the main one off or on.
 */
#include "gameapi/GameTable.h"

#include "camera/CameraManualRender.h"
#include "camera/LuaPathCamera.h"
#include "camera/controllers/ThirdCamera.h"
#include "camera/display/DisplayManager.h"
#include "camera/game/LuaGameCamera.h"
#include "camera/handles/LuaTexture2D.h"
#include "camera/lighting/LuaLight.h"
#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/SceneGraph.h"
#include "platform/widgets/events/UICamera.h"
#include "resources/ResManager.h"

namespace Vesk {
namespace {

constexpr std::string_view kFallbackCamera = "Model/CameraEffect/MainCamera-Effect";
constexpr std::string_view kPathObjectName = "CameraPath_juqing";
constexpr std::string_view kMainLight = "MainLight";

constexpr std::pair<std::string_view, ClearFlags> kClearFlagNames[] = {
    {"Skybox", ClearFlags::Sky},
    {"SolidColor", ClearFlags::Color},
    {"Depth", ClearFlags::Depth},
    {"Nothing", ClearFlags::Nothing},
};

LuaGameCamera* CreateGameCamera(std::string_view path, const LuaObject& pivot) {
    const LuaObject* created = ResManager::CreateObject(path);
    // A path that cannot be instantiated falls back to the default camera, so the result is null
    // only when both fail.
    if (created == nullptr) {
        created = ResManager::CreateObject(kFallbackCamera);
    }
    if (created == nullptr) {
        Log::Error("can't instance MainCamera...");
        return nullptr;
    }
    // A prefab may bring its own LuaGameCamera; one is added only when it is absent.
    LuaGameCamera& camera = created->Owner().GetOrAdd<LuaGameCamera>();
    camera.Owner().SetParent(&pivot.Owner());
    camera.setProxyParent();
    camera.RefLua();
    return &camera;
}

void SwitchMainCamera(bool enabled) {
    Require(Game::GetMainCamera()).SetEnabled(enabled);
    // The display manager is reset after the flag has changed, so whatever it reads from the
    // camera is the new state.
    if (DisplayManager* display = DisplayManager::Instance()) {
        display->ResetMember();
    }
}

LuaCamera* Lua_GetMainCamera() {
    const Camera* camera = Game::GetMainCamera();
    return camera != nullptr ? camera->Owner().Get<LuaCamera>() : nullptr;
}

LuaCamera* Lua_GetTagMainCamera() {
    const SceneObject* object = SceneGraph::FindWithTag(Camera::kMainTag);
    return object != nullptr ? object->Get<LuaCamera>() : nullptr;
}

void Lua_CameraLook(LuaObject* object) {
    // Only a null object is passed over. A main camera that carries a ThirdCamera is a
    // precondition.
    if (object != nullptr) {
        const SceneObject& camera = Require(Game::GetMainCamera()).Owner();
        Require(camera.Get<ThirdCamera>()).SetMainPlayer(&object->Owner());
    }
}

void Lua_SetUICameraFlags(std::string_view name) {
    // Names are matched exactly, so "skybox" does not select "Skybox", and an unlisted name leaves
    // the flags as they are.
    for (const auto& [flagName, flags] : kClearFlagNames) {
        if (flagName == name) {
            Require(UICamera::MainCamera()).SetClearFlags(flags);
        }
    }
}

std::tuple<float, float> Lua_GetUIPosition(Xyz point) {
    const Camera* camera = Camera::Main();
    // Without a main camera the world x and y are returned unconverted.
    if (camera == nullptr) {
        return {point.x, point.y};
    }
    const Vector3 pixel = camera->WorldToScreenPoint(point);
    const Rect area = camera->PixelArea();
    // Moves the origin from the corner of the camera's area to its centre. In an area of 1280 by
    // 720, pixel (960, 540) becomes (320, 180) and the middle becomes (0, 0).
    return {pixel.x - area.width / 2, pixel.y - area.height / 2};
}

LuaLight* Lua_AddSubLight(LuaObject* parent) {
    if (parent == nullptr) {
        Log::Warning("Game AddSubLight Param1 is not LuaObject...");
        return nullptr;
    }
    LuaLight& light = SceneObject::Create("subLight", &parent->Owner()).Add<LuaLight>();
    // Under an inactive parent the binding has not been created yet.
    light.Owner().GetOrAdd<Light>();
    light.RefLua();
    light.Init();
    return &light;
}

LuaExport* CreateExport(std::string_view name) {
    SceneObject::AdmitNew<LuaExport>();
    return &SceneObject::Create(name).Add<LuaExport>();
}

// Looks for the tag first and for names after that. An object found by name is given the tag, so
// the next search ends at the first step.
SceneObject* FindMainLight() {
    if (SceneObject* tagged = SceneGraph::FindWithTag(kMainLight)) {
        return tagged;
    }
    // The name with the space wins when objects of both names exist.
    for (const std::string_view name : {"Main Light", "MainLight"}) {
        if (SceneObject* named = SceneGraph::Find(name)) {
            named->SetTag(kMainLight);
            return named;
        }
    }
    return nullptr;
}

void Lua_AddMaskLayerForMainLight(int layer) {
    if (SceneObject* mainLight = FindMainLight()) {
        for (Light* light : mainLight->GetAllInTree<Light>()) {
            // The layer's bit is added to the mask, so layers that are already lit stay lit. Mod
            // wraps the number into the range of layers: kLayerCount + 2 counts as layer 2.
            light->SetCullingMask(light->CullingMask() | MaskOf(Math::Mod(layer, kLayerCount)));
        }
    }
}

LuaPathCamera* Lua_AddCameraPath() {
    SceneObject::AdmitNew<LuaPathCamera>();
    LuaPathCamera& path = SceneObject::Create(kPathObjectName).Add<LuaPathCamera>();
    path.Init();
    return &path;
}

void Lua_DisplayPostProcessEffect(DisplayManager::PostEffect effect) {
    Require(DisplayManager::Instance()).DisplayPostProcessEffect(effect);
}

void Lua_ChangeSkyObjMaterial(std::string_view path) {
    const SceneObject* sky = SceneGraph::FindWithTag("sky");
    MeshRenderer* renderer = sky != nullptr ? sky->Get<MeshRenderer>() : nullptr;
    if (path.empty() || renderer == nullptr) {
        return;
    }
    // The sky keeps its old material when the new one cannot be loaded.
    if (auto material = ResManager::LoadResource<Material>(path)) {
        renderer->SetSharedMaterial(std::move(material));
    }
}

void Lua_SetMeshMainTexture(LuaObject* object, LuaTexture2D* texture) {
    MeshRenderer* renderer = object != nullptr ? object->Owner().Get<MeshRenderer>() : nullptr;
    if (renderer == nullptr) {
        return;
    }
    // A missing texture is reported and the mesh keeps the one it has, whereas an object without a
    // renderer has already returned silently.
    if (texture == nullptr) {
        Log::Warning("call SetMeshMainTexture failed parm  3 not a LuaTexture2D object");
    } else if (const auto& material = renderer->GetMaterial()) {
        material->SetMainTexture(texture->GetTexture());
    }
}

} // namespace

void GameTable::BindCameras(LuaBinding<GameTable>& bind) {
    // Functions bound through host receive the Game as their first argument; those bound through
    // bind get only what the script passes.
    auto host = bind.On<Game>();
    host.Method("InitMainCameraI", &Lua_InitMainCamera);
    bind.Method("GetMainCamera", &Lua_GetMainCamera);
    host.Method("AddExtraCamera", &Lua_AddExtraCamera);
    host.Method("RemoveExtraCamera", &Lua_RemoveExtraCamera);
    host.Method("GetExtraCamera", [](Game& game) { return game._pExtraCamera; });
    bind.Method("GetTagMainCamera", &Lua_GetTagMainCamera);
    bind.Method("CameraLook", &Lua_CameraLook);
    bind.Method("SetUICameraFlags", &Lua_SetUICameraFlags);
    bind.Method("GetUIPosition", &Lua_GetUIPosition);
    bind.Method("AddSubLight", &Lua_AddSubLight);
    bind.Method("AddMainLight", [](std::optional<std::string_view> name) {
        // Without a name the object is called MainLight, which is one of the names FindMainLight
        // searches for, so it can be found and tagged later.
        return CreateExport(name.value_or(kMainLight));
    });
    bind.Method("AddMaskLayerForMainLight", &Lua_AddMaskLayerForMainLight);
    bind.Method("AddCameraPath", &Lua_AddCameraPath);
    bind.Method("AddExport", [] { return CreateExport(kPathObjectName); });
    bind.Method("DisplayPostProcessEffectI", &Lua_DisplayPostProcessEffect);
    bind.Method("ChangeSkyObjMaterial", &Lua_ChangeSkyObjMaterial);
    bind.Method("SetMeshMainTexture", &Lua_SetMeshMainTexture);
}

LuaGameCamera* GameTable::Lua_InitMainCamera(Game& game, std::string_view path) {
    // The pivot is created on the first call and outlives level changes; later calls hang their
    // camera under the same one.
    if (!game._pCameraParent) {
        SceneObject& pivot = SceneObject::Create("MainCameraParent");
        pivot.KeepAcrossLevels();
        game._pCameraParent = &pivot.Add<LuaObject>();
    }
    LuaGameCamera* camera = CreateGameCamera(path, *game._pCameraParent);
    if (camera == nullptr) {
        return nullptr;
    }
    game._pMainCamera = camera->Owner().Get<Camera>();
    // The script still gets its LuaGameCamera when the prefab has no Camera component, but
    // _pMainCamera is then null.
    if (!game._pMainCamera) {
        Log::Warning("the camery prefab not have camera component!");
    }
    camera->Owner().GetOrAdd<CameraManualRender>();
    return camera;
}

void GameTable::Lua_AddExtraCamera(Game& game, std::string_view path) {
    if (!game._pCameraParent) {
        Log::Error("Lua_ExtraMainCamera have not MainCamera's parent...");
        return;
    }
    // The main camera is switched off only once the extra one exists, so a failed load leaves the
    // view as it was.
    if (LuaGameCamera* camera = CreateGameCamera(path, *game._pCameraParent)) {
        // Removal finds the child by name, so the name is the last part of the path:
        // "Model/Cam/Extra" gives "Extra". A path without a slash is used whole, because npos + 1
        // wraps to 0.
        camera->Owner().SetName(path.substr(path.find_last_of('/') + 1));
        game._pExtraCamera = camera;
        SwitchMainCamera(false);
    }
}

void GameTable::Lua_RemoveExtraCamera(Game& game, std::string_view name) {
    if (!game._pCameraParent) {
        Log::Error("Lua_RemoveExtraCamera have not MainCamera's parent...");
        return;
    }
    SceneObject* child = name.empty() ? nullptr : game._pCameraParent->Owner().FindChild(name);
    if (child != nullptr) {
        child->DestroyNow();
        game._pExtraCamera = nullptr;
    }
    // Runs even when no child was removed, so an empty name merely brings the main camera back.
    SwitchMainCamera(true);
}

} // namespace Vesk
