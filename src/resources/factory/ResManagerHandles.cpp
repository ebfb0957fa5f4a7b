/*
 * Makes the handles through which scripts hold textures, render targets and materials. Downloaded
 * textures are cached by address, while those loaded from resources go straight into
 * uncachedTextures. Releasing a cached handle moves it to that second list, and
 * DropUnusedTextureHandles works on that list alone, so a cached handle stays until it is
 * released. A download runs as a routine that ends by reporting a handle, or null, to the script's
 * callback.
 */
#include "resources/ResManager.h"

#include "camera/handles/LuaMaterial.h"
#include "camera/handles/LuaRenderTexture.h"
#include "camera/handles/LuaTexture2D.h"
#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/assets/requests/WebRequest.h"
#include "platform/render/materials/Material.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/render/textures/Texture2D.h"

namespace Vesk {
namespace {

// Stands for "not given" in CreateRenderTarget. A 0 is a real value there and is passed on as it
// is.
constexpr int kUseDefault = -1;
constexpr int kDefaultDepthBits = 16;
constexpr int kDefaultFormat = 0;

// By the address that each was downloaded from.
std::map<std::string, Ref<LuaTexture2D>, std::less<>> m_cacheUsedTextures;
// The handles that are not in the cache, which only scripts may still hold.
std::vector<Ref<LuaTexture2D>> uncachedTextures;

// Scripts hear of a damaged picture as they do of a failed download: by getting nil.
std::shared_ptr<Texture2D> DecodeDownload(const WebRequest& request) {
    try {
        return request.HasFailed() ? nullptr : Texture2D::Decode(request.Bytes());
    } catch (const Error&) {
        return nullptr;
    }
}

// Another download of the same address may have finished first.
LuaTexture2D* CacheDownload(const std::string& url, const WebRequest& request) {
    const std::shared_ptr<Texture2D> texture = DecodeDownload(request);
    // Leaving before the map is touched means that a failed address gets no entry, so the next
    // request downloads it again.
    if (!texture) {
        return nullptr;
    }
    // Indexing adds an empty entry for a new address, which is then filled. If another download
    // has filled it, that handle is reported and this texture is dropped, so both callers share
    // one handle.
    Ref<LuaTexture2D>& cached = m_cacheUsedTextures[url];
    if (!cached) {
        cached = &LuaBase::Create<LuaTexture2D>(texture);
    }
    return cached.Get();
}

// The parameters are taken by value because the routine outlives its caller: references would
// dangle after the co_await. A cached address is reported without any request.
Routine DoWWWLoadTexture2D(std::string url, LuaCallback report) {
    const LuaTexture2D* handle = ResManager::GetCachedTexture2D(url);
    if (handle == nullptr) {
        const auto request = WebRequest::Get(url);
        co_await request->Done();
        handle = CacheDownload(url, *request);
    }
    report.Call(handle);
}

std::string_view UrlArgument(ILuaState& lua) {
    const std::optional<std::string_view> url = lua.ToString(kFirstArgument);
    if (!url) {
        throw Error("the URL of the texture is missing");
    }
    return *url;
}

int Lua_GetCachedTexture2D(ILuaState& lua) {
    const LuaTexture2D* handle = ResManager::GetCachedTexture2D(UrlArgument(lua));
    // A miss returns 0 as the count of results, which the script reads as nil.
    return handle != nullptr ? lua.Push(handle) : 0;
}

void Lua_WWWLoadTexture2D(ILuaState& lua) {
    constexpr int kReportArgument = kFirstArgument + 1;
    // Checked before the routine starts, so a wrong argument fails in the script's own call and
    // not after the download.
    lua.L_CheckType(kReportArgument, LuaType::Function);
    Game::Host().StartRoutine(
        DoWWWLoadTexture2D(std::string(UrlArgument(lua)), LuaCallback(lua, kReportArgument)));
}

void Lua_ReleaseCachedTexture2D(ILuaState& lua) {
    const std::optional<std::string_view> url = lua.ToString(kFirstArgument);
    // Without an address every entry is released. The handles are moved and not destroyed, since
    // scripts may still be using them.
    std::erase_if(m_cacheUsedTextures, [&](const auto& entry) {
        const bool isReleased = !url || entry.first == *url;
        if (isReleased) {
            uncachedTextures.push_back(entry.second);
        }
        return isReleased;
    });
}

} // namespace

void ResManager::BindTextures(LuaBinding<ResManager>& bind) {
    bind.Method("LoadTexture2D", LoadTexture2D);
    bind.Method("_GetCachedTexture2D", Lua_GetCachedTexture2D);
    bind.Method("_WWWLoadTexture2D", Lua_WWWLoadTexture2D);
    bind.Method("ReleaseCachedTexture2D", Lua_ReleaseCachedTexture2D);
}

LuaRenderTexture& ResManager::CreateRenderTarget(int width, int height, int format, int depth) {
    // The depth comes before the format here, the reverse of this method's own parameters. With -1
    // for both, the texture is asked for with 16 depth bits and format 0.
    const auto texture =
        RenderTexture::GetTemporary(width, height, depth == kUseDefault ? kDefaultDepthBits : depth,
                                    format == kUseDefault ? kDefaultFormat : format);
    texture->SetAntiAliasing(1);
    texture->SetFilter(TextureFilter::Bilinear);
    LuaRenderTexture& handle = LuaBase::Create<LuaRenderTexture>();
    handle.SetTexture(texture);
    return handle;
}

LuaMaterial* ResManager::CreateMaterial(std::string_view shaderName) {
    const std::shared_ptr<Shader> shader = GetShader(shaderName);
    // Tested before the handle is made, so a failure leaves no handle without a material behind.
    if (!shader) {
        Game::LogWarn("Call ResManager.CreateMaterial Failed shader {} Not Exist.", shaderName);
        return nullptr;
    }
    LuaMaterial& handle = LuaBase::Create<LuaMaterial>();
    handle.SetMaterial(std::make_shared<Material>(shader));
    return &handle;
}

LuaTexture2D* ResManager::LoadTexture2D(std::string_view path) {
    const auto texture = LoadResource<Texture2D>(path);
    if (!texture) {
        Log::Warning("ResManager.LoadTexture2D failed not found texture at path {}", path);
        return nullptr;
    }
    // Nothing is looked up by path, so two loads of one path give two handles. The list may grow
    // later without harm to the caller, who gets the handle's own address and not that of the list
    // entry.
    return uncachedTextures.emplace_back(&LuaBase::Create<LuaTexture2D>(texture)).Get();
}

void ResManager::DropUnusedTextureHandles() {
    // Empty references are taken out first, so DestroyUnlessHeld does not get them.
    std::erase(uncachedTextures, Ref<LuaTexture2D>());
    LuaTexture2D::DestroyUnlessHeld(uncachedTextures);
}

LuaTexture2D* ResManager::GetCachedTexture2D(std::string_view url) {
    const auto found = m_cacheUsedTextures.find(url);
    // The map compares with std::less<>, so the view is looked up without making a string.
    return found != m_cacheUsedTextures.end() ? found->second.Get() : nullptr;
}

} // namespace Vesk
