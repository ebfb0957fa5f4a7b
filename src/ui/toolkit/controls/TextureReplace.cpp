/*
 * Loads an image from the assets folder inside the app package without blocking, and puts it on
 * the object's widget or material once it has been read and decoded.
 */
#include "ui/toolkit/controls/TextureReplace.h"

#include "platform/assets/AppPaths.h"
#include "platform/assets/requests/WebRequest.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/sprites/UITexture.h"

namespace Vesk {

namespace {

// Turns a decoding error into null, so that Load can treat damaged and missing files alike and
// keep the old texture.
std::shared_ptr<Texture> TryDecode(std::string_view bytes) {
    try {
        return Texture2D::Decode(bytes);
    } catch (const Error&) {
        return nullptr;
    }
}

} // namespace

VESK_COMPONENT(TextureReplace, Component);

void TextureReplace::Describe(Fields<TextureReplace>& fields) {
    fields.Add("type", &TextureReplace::m_type);
    fields.Add("textureName", &TextureReplace::m_textureName);
}

Routine TextureReplace::Load() {
    const auto request = WebRequest::Get(
        fmt::format("jar:file://{}!/assets/{}", AppPaths::Package().string(), m_textureName));
    co_await request->Done();
    // The bytes are looked at only after the request is done and has not failed.
    if (auto texture = request->HasFailed() ? nullptr : TryDecode(request->Bytes())) {
        Show(std::move(texture));
    }
}

// Does nothing when the object lacks the component that m_type asks for, or when the renderer has
// no material.
void TextureReplace::Show(std::shared_ptr<Texture> texture) const {
    auto* widget = Owner().Get<UITexture>();
    auto* renderer = Owner().Get<MeshRenderer>();
    if (m_type == ReplaceType::TextureType && widget) {
        widget->SetMainTexture(std::move(texture));
    } else if (m_type == ReplaceType::MaterialType && renderer && renderer->GetMaterial()) {
        renderer->GetMaterial()->SetMainTexture(std::move(texture));
    }
}

} // namespace Vesk
