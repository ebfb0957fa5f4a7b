/*
 * Shows a whole texture, which scripts choose by resource name or hand over as a handle. Both ways
 * end in SetMainTexture on the toolkit widget that FindParts took from the object. Only the name
 * is remembered, so after a texture was set by handle the "texture" key still reads the last name.
 */
#include "ui/widgets/basic/VUITexture.h"

#include "camera/handles/LuaTexture2D.h"
#include "host/binding/LuaBinding.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/widgets/sprites/UITexture.h"
#include "ui/framework/VUIManager.h"

namespace Vesk {
namespace {

void Lua_SetUVrec(UITexture& texture, float x, float y, float width, float height) {
    texture.SetUvRect({x, y, width, height});
}

void WriteTexObject(UITexture& texture, LuaTexture2D* handle) {
    if (handle != nullptr) {
        texture.SetMainTexture(handle->GetTexture());
    }
}

// Warns when there is no handle, where a write to "texObject" passes over it silently. In both
// cases the current texture stays.
void Lua_SetTextureObject(UITexture& texture, LuaTexture2D* handle) {
    if (handle == nullptr) {
        Log::Warning("SetTextureObject failed not found texture object");
    }
    WriteTexObject(texture, handle);
}

} // namespace

VESK_LUA_COMPONENT(VUITexture, VUIWidget);

void VUITexture::Bind(LuaBinding<VUITexture>& bind) {
    auto texture = bind.Through(&VUITexture::_uiTexture);
    texture.Method("SetUVrec", Lua_SetUVrec);
    texture.Method("SetTextureObject", Lua_SetTextureObject);
    texture.Write("texObject", WriteTexObject);
    bind.Property("texture", &VUITexture::_texture, &VUITexture::SetTexture);
}

void VUITexture::SetTexture(std::string_view name) {
    _texture = std::string(name);
    // Loaded first: the scripts hear of the load, and may destroy the widget.
    auto texture = VUIManager::LoadTexture(std::string(*_texture));
    _uiTexture->SetMainTexture(std::move(texture));
}

void VUITexture::FindParts() {
    VUIWidget::FindParts();
    _uiTexture = Owner().Get<UITexture>();
}

} // namespace Vesk
