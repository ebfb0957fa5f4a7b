/*
 * Lets scripts put a render texture into a named property of a material, and ignores the call when
 * they pass none.
 */
#include "camera/handles/LuaMaterial.h"

#include "camera/handles/LuaRenderTexture.h"
#include "host/binding/LuaBinding.h"
#include "platform/render/materials/Material.h"
#include "platform/render/textures/RenderTexture.h"

namespace Vesk {
namespace {

void Lua_SetTexture(LuaMaterial& self, std::string_view property, LuaRenderTexture* texture) {
    if (texture != nullptr) {
        // Require comes after the null test, so a handle without a material throws only when there
        // is a texture to set.
        Require(self.GetMaterial().get()).SetTexture(PropertyId(property), texture->GetTexture());
    }
}

} // namespace

VESK_LUA_CLASS(LuaMaterial, LuaBase);

void LuaMaterial::Bind(LuaBinding<LuaMaterial>& bind) {
    bind.Method("SetTexture", &Lua_SetTexture);
    bind.Ignored("LoadTexture");
}

} // namespace Vesk
