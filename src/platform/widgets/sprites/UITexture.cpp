/*
 * Chooses the texture that an image widget shows and describes it for drawing. MainTexture takes
 * the assigned or material texture first and falls back to DecodedTexture, which decodes the byte
 * asset once and caches the outcome. Surface and Source both build on that choice, so asking for
 * either can trigger the decoding.
 */
#include "platform/widgets/sprites/UITexture.h"

#include "platform/assets/ByteAsset.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(UITexture, UIImage);

void UITexture::Describe(Fields<UITexture>& fields) {
    fields.Add("texture", &UITexture::_texture);
    fields.Add("material", &UITexture::_material);
    fields.Add("shader", &UITexture::_shader);
    fields.Add("bytesTex", &UITexture::mBytesTex);
    fields.Add("uvRect", &UITexture::_uvRect);
    fields.Add("border", &UITexture::_border);
}

std::shared_ptr<Texture> UITexture::MainTexture() const {
    const std::shared_ptr<Texture> given = UISurface{_material, _texture}.MainTexture();
    return given ? given : DecodedTexture();
}

std::shared_ptr<Texture> UITexture::DecodedTexture() const {
    if (mBytesTex && !mAssetTexture) {
        // The stored null marks the attempt: if Decode throws an Error, the optional stays engaged
        // and later calls neither decode nor log again.
        mAssetTexture = nullptr;
        try {
            mAssetTexture = Texture2D::Decode(mBytesTex->Bytes());
        } catch (const Error& error) {
            Log::Warning("{}: {}", Owner().Path(), error.what());
        }
    }
    return mAssetTexture.value_or(nullptr);
}

void UITexture::SetBytesTex(std::shared_ptr<ByteAsset> bytes) {
    if (Change(mBytesTex, std::move(bytes))) {
        mAssetTexture.reset();
    }
}

UISurface UITexture::Surface() const {
    return {_material, MainTexture(), _shader};
}

std::optional<ImageSource> UITexture::Source() const {
    const UISurface surface = Surface();
    if (!surface.texture && !surface.material) {
        return std::nullopt;
    }
    // A mirrored UV rect has a negative size, hence abs: a 256x128 texture with a UV size of
    // (-0.5, 1) gives 128x128. No side falls below 1.
    return ImageSource{UIEdges::Between(_uvRect.Min(), _uvRect.Max()),
                       glm::max(glm::abs(surface.TextureSize() * _uvRect.Size()), 1.0f),
                       _border,
                       {}};
}

} // namespace Vesk
