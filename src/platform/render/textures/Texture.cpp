/*
 * Holds the sampling settings that all textures share and brings the device's copy up to date when
 * it is bound. The setters only note a change; Bind then lets the subclass fill or refresh its
 * storage through Refresh, and sends the settings if they changed or the texture is new.
 */
#include "platform/render/textures/Texture.h"

#include "platform/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

namespace Vesk {

void Texture::SetFilter(TextureFilter filter) {
    _samplingChanged |= filter != _filter;
    _filter = filter;
}

void Texture::SetWrap(TextureWrap wrap) {
    _samplingChanged |= wrap != _wrap;
    _wrap = wrap;
}

void Texture::Bind(int unit) {
    // Asked before Id(), which has to yield a texture even when none exists yet.
    const bool isNew = !_texture.Exists();
    Gpu::BindTexture(unit, _texture.Id());
    if (isNew || IsStale()) {
        // Upload and parameter calls act on the selected unit.
        Gpu::SelectTextureUnit(unit);
        Refresh(isNew);
    }
    if (isNew || _samplingChanged) {
        Gpu::SelectTextureUnit(unit);
        ApplySampling();
    }
}

void Texture::ApplySampling() {
    // Indexed by the enum values, so the order must match TextureWrap and TextureFilter.
    static constexpr GLint kWraps[] = {GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT};
    static constexpr GLint kMipFilters[] = {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST,
                                            GL_LINEAR_MIPMAP_LINEAR};
    const GLint enlarge = _filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    // A mipmap filter on a texture without mip levels would leave it incomplete, so Trilinear
    // falls back to GL_LINEAR there.
    const GLint shrink = HasMipmaps() ? kMipFilters[static_cast<int>(_filter)] : enlarge;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrink);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kWraps[static_cast<int>(_wrap)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kWraps[static_cast<int>(_wrap)]);
    _samplingChanged = false;
}

} // namespace Vesk
