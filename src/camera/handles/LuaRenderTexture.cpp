/*
 * Gives scripts the size and format of a temporary render texture, and returns it to its pool on
 * Release or when UnrefLua lets the handle go.
 */
#include "camera/handles/LuaRenderTexture.h"

#include "host/binding/LuaBinding.h"
#include "platform/render/textures/RenderTexture.h"

namespace Vesk {

VESK_LUA_CLASS(LuaRenderTexture, LuaBase);

void LuaRenderTexture::Bind(LuaBinding<LuaRenderTexture>& bind) {
    auto texture = bind.Through(&LuaRenderTexture::_rtTexture);
    texture.Method("GetWidth", &RenderTexture::Width);
    // Scripts rely on this: it is how they read the height.
    texture.Method("SetWidth", &RenderTexture::Height);
    texture.Method("GetFormat", &RenderTexture::Format);
}

void LuaRenderTexture::SetAntiAliasing(int level) {
    Require(_rtTexture.get()).SetAntiAliasing(level);
}

void LuaRenderTexture::Release() {
    if (_rtTexture) {
        // The exchange empties the handle before the texture goes back, so a second call finds
        // nothing to return.
        RenderTexture::ReleaseTemporary(std::exchange(_rtTexture, nullptr));
    }
}

void LuaRenderTexture::UnrefLua() {
    // Uses a member, so it runs before the base class lets go.
    Release();
    LuaBase::UnrefLua();
}

} // namespace Vesk
