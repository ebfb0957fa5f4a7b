/*
 * Loads fonts, atlases, textures and shaders for the UI and reports what could not be loaded.
 * Ordinary names are looked up below "UI/", and the script table is told of them first; names that
 * start with "Icons" are loaded as they stand, and a missing one is passed to the script's
 * download function. The default font and the loaded shader objects are kept in shared members.
 */
#include "ui/framework/VUIManager.h"

#include "host/binding/LuaBinding.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/Assets.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/widgets/text/UIFont.h"
#include "resources/ResManager.h"
#include "resources/bundles/BundleManager.h"

namespace Vesk {
namespace {

bool IsIcon(std::string_view name) {
    // A plain prefix test that minds case: "Icons/sword" and "IconsBig/sword" match,
    // "Base/Icons/sword" does not.
    return name.starts_with("Icons");
}

std::string UnderUI(std::string_view path) {
    return fmt::format("UI/{}", path);
}

template <typename T>
std::shared_ptr<T> LoadPicture(std::string_view name) {
    if (!IsIcon(name)) {
        return VUIManager::LoadResource<T>(name);
    }
    std::shared_ptr<T> icon = ResManager::LoadResource<T>(name);
    if (!icon) {
        // The request does not change this call's result: the caller still gets null and has to
        // ask again later.
        VUIManager::NotifyDownloadWhenNotExist(name);
    }
    return icon;
}

} // namespace

void VUIManager::BindResources(LuaBinding<VUIManager>& bind) {
    bind.Method("LoadDefaultFont", [] { GetDefaultFont(); });
    bind.Method("LoadAllSharder", Lua_LoadAllSharder);
}

std::shared_ptr<Asset> VUIManager::LoadResource(std::string_view path, const std::type_info& type) {
    const std::string fullPath = UnderUI(path);
    // The script hook gets the path without "UI/", and it runs before the load, so it also hears
    // of resources that turn out to be missing.
    CallOnSetUIResources(path);
    return ResManager::LoadResource(fullPath, type);
}

std::string VUIManager::TemplatePath(std::string_view path) {
    const bool hasFolder = path.find('/') != std::string_view::npos;
    // A bare name stands for a template in a folder of the same name: "Login" becomes
    // "Login/Login", while "Base/Login" stays as it is.
    return hasFolder ? std::string(path) : fmt::format("{0}/{0}", path);
}

void VUIManager::CallOnSetUIResources(std::string_view path) {
    LuaCall::Method(_table, "OnSetUIRes").Run(path);
}

void VUIManager::NotifyDownloadWhenNotExist(std::string_view path) {
    LuaCall::Global("_ResDownload").IfDefined().Run(path);
}

std::shared_ptr<UIFont> VUIManager::LoadFont(std::string_view path) {
    std::shared_ptr<UIFont> font = LoadResource<UIFont>(path);
    if (!font) {
        Log::Warning("Load Font Failed At Path {}", path);
    }
    return font;
}

std::shared_ptr<UIFont> VUIManager::GetDefaultFont() {
    // Only a successful load is kept, so after a failure the next call tries again.
    if (!_defaultFont) {
        _defaultFont = LoadFont("Base/Font/DefaultFont");
    }
    if (!_defaultFont) {
        Log::Warning("Load default font failed ");
    }
    return _defaultFont;
}

std::shared_ptr<UIAtlas> VUIManager::LoadAtlas(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    if (std::shared_ptr<UIAtlas> atlas = LoadPicture<UIAtlas>(name)) {
        return atlas;
    }
    // This load only picks the right warning: something is there under that name but is no atlas,
    // or nothing is. It must use the same path rule as LoadPicture, or it would look in another
    // place.
    if (Assets::Load<Template>(IsIcon(name) ? std::string(name) : UnderUI(name))) {
        Log::Warning("The Resource Not A Atlas Object{}", name);
    } else {
        Log::Warning("Load atlas failed Not Found  {}", name);
    }
    return nullptr;
}

std::shared_ptr<Texture2D> VUIManager::LoadTexture(std::string_view name) {
    std::shared_ptr<Texture2D> texture = LoadPicture<Texture2D>(name);
    if (!texture) {
        Log::Warning("Load Texture Failed At Path {}", name);
    }
    return texture;
}

// Scripts rely on this: the bundle stays selected for the next load.
int VUIManager::Lua_LoadAllSharder(ILuaState& lua) {
    // Must come before the check, which reads the bundle that this call selects.
    ResManager::CallSetBundle("Shader");
    if (!BundleManager::CurrentBundle) {
        return lua.Push(false);
    }
    shaderObjects = BundleManager::CurrentBundle->LoadAll();
    return lua.Push(true, shaderObjects.size());
}

} // namespace Vesk
