#include "camera/handles/LuaTexture2D.h"

#include "host/binding/LuaBinding.h"
#include "platform/render/textures/Texture2D.h"

namespace Vesk {

VESK_LUA_CLASS(LuaTexture2D, LuaBase);

void LuaTexture2D::Bind(LuaBinding<LuaTexture2D>& bind) {
    auto texture = bind.Through(&LuaTexture2D::m_pTexture);
    texture.Read("width", &Texture2D::Width);
    texture.Read("height", &Texture2D::Height);
}

} // namespace Vesk
