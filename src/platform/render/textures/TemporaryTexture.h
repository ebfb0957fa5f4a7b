#pragma once

#include "platform/render/textures/RenderTexture.h"

namespace Vesk {

// A render texture from the pool for the length of a scope.
class TemporaryTexture {
public:
    TemporaryTexture(int width, int height)
        : _texture(RenderTexture::GetTemporary(width, height)) {}
    TemporaryTexture(TemporaryTexture&&) = delete;
    ~TemporaryTexture() { RenderTexture::ReleaseTemporary(_texture); }

    RenderTexture& operator*() const { return *_texture; }
    RenderTexture* operator->() const { return _texture.get(); }
    const std::shared_ptr<RenderTexture>& Shared() const { return _texture; }

    void Swap(TemporaryTexture& other) { _texture.swap(other._texture); }

private:
    std::shared_ptr<RenderTexture> _texture;
};

} // namespace Vesk
