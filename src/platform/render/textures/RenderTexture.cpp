/*
 * Keeps the device objects behind a texture that can be drawn into, and a pool that hands released
 * ones out again. No device storage is made until a bind needs it: Texture::Bind finds no texture
 * and calls Refresh, which calls Allocate. Drawing into samples or into the window leaves _texture
 * behind and sets _unresolved; the next Bind learns of it through IsStale, and Resolve copies the
 * picture over. The pool and both counters are plain globals without a lock, so all calls must
 * come from one thread.
 */
#include "platform/render/textures/RenderTexture.h"

#include "platform/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Vesk {
namespace {

constexpr int kMaxSamples = 4; // what every device has
constexpr int kIdleFramesKept = 30;
constexpr unsigned kWindowFramebuffer = 0;

struct Released {
    std::shared_ptr<RenderTexture> texture;
    int idleFrames = 0;
};

std::vector<Released> pool;
int liveCount = 0;
int takenCount = 0;

// Zero and negative sizes become 1, so the storage calls always get a valid size.
int ClampedSize(int size) {
    return std::clamp(size, 1, Image::kMaxSize);
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, int format)
    : _width(ClampedSize(width)),
      _height(ClampedSize(height)),
      _depthBits(depthBits),
      _format(format) {
    SetWrap(TextureWrap::Clamp);
    ++liveCount;
}

RenderTexture::~RenderTexture() {
    --liveCount;
    // A temporary that is dropped without ever being released still leaves the count.
    takenCount -= _isTaken;
}

std::shared_ptr<RenderTexture> RenderTexture::InWindow(int width, int height) {
    auto texture = std::make_shared<RenderTexture>(width, height);
    texture->_inWindow = true;
    return texture;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                           int format) {
    const auto found = std::ranges::find_if(pool, [&](const Released& released) {
        const RenderTexture& texture = *released.texture;
        // A count of 1 means that only the pool holds it, so nobody can still be reading the
        // picture. The stored sizes are clamped, so the wanted ones must be too: a request for
        // width 0 matches a texture of width 1.
        return released.texture.use_count() == 1 && texture._width == ClampedSize(width) &&
               texture._height == ClampedSize(height) && texture._depthBits == depthBits &&
               texture._format == format;
    });
    std::shared_ptr<RenderTexture> texture;
    if (found == pool.end()) {
        texture = std::make_shared<RenderTexture>(width, height, depthBits, format);
    } else {
        texture = std::move(found->texture);
        pool.erase(found);
        // Undoes what the last user may have set. With the sample count already at 1 this returns
        // early, and the device objects and the old picture stay.
        texture->SetAntiAliasing(1);
        texture->SetFilter(TextureFilter::Bilinear);
        texture->SetWrap(TextureWrap::Clamp);
    }
    texture->_isTaken = true;
    ++takenCount;
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    // The flag makes a second release do nothing; otherwise the pool would hold the texture twice
    // and its count could never fall to 1.
    if (texture && texture->_isTaken) {
        texture->_isTaken = false;
        --takenCount;
        pool.push_back({texture});
    }
}

void RenderTexture::TrimTemporaries() {
    for (Released& released : pool) {
        ++released.idleFrames;
    }
    // A texture released before a frame's trim reaches 31 at the 31st trim and goes then. Only the
    // pool's reference is dropped, so one that is still held elsewhere lives on.
    std::erase_if(pool, [](const Released& entry) { return entry.idleFrames > kIdleFramesKept; });
}

int RenderTexture::LiveCount() {
    return liveCount;
}

int RenderTexture::TemporaryCount() {
    return takenCount;
}

void RenderTexture::SetAntiAliasing(int samples) {
    samples = _inWindow ? 1 : std::clamp(samples, 1, kMaxSamples);
    if (samples == _samples) {
        return;
    }
    // The texture's storage is immutable and the buffers have a fixed sample count, so all are
    // dropped together and the next bind allocates anew.
    _samples = samples;
    _unresolved = false;
    for (GpuObject* object :
         {&_texture, &_framebuffer, &_sampleFramebuffer, &_sampleBuffer, &_depthBuffer}) {
        object->Reset();
    }
}

Image RenderTexture::ReadPixels() {
    Image image(_width, _height);
    Read(0, 0, image);
    return image;
}

Color RenderTexture::ReadPixel(int x, int y) {
    Image image(1, 1);
    Read(std::clamp(x, 0, _width - 1), std::clamp(y, 0, _height - 1), image);
    return image.Pixel(0, 0);
}

void RenderTexture::Read(int x, int y, Image& image) {
    // Without a device the image is returned just as it was constructed.
    if (Gpu::IsOpen()) {
        BindForReading();
        glReadPixels(x, y, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                     image.Bytes().data());
    }
}

void RenderTexture::BindForDrawing() {
    if (_inWindow) {
        _unresolved = true;
        Gpu::BindFramebuffer(kWindowFramebuffer);
        return;
    }
    // Bind runs only when there is no storage yet. Binding an existing texture here would resolve
    // samples that are about to be drawn over.
    if (!_texture.Exists()) {
        Bind(Gpu::kSpareUnit);
    }
    // This must follow Bind, because Refresh ends by clearing the flag.
    _unresolved = _samples > 1;
    Gpu::BindFramebuffer(_samples > 1 ? _sampleFramebuffer.Id() : _framebuffer.Id());
}

void RenderTexture::BindForReading() {
    if (_inWindow) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, kWindowFramebuffer);
        return;
    }
    // Bind resolves any newer samples first, so the framebuffer read below holds the current
    // picture.
    Bind(Gpu::kSpareUnit);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
}

// This may happen in the middle of drawing into something else.
void RenderTexture::Refresh(bool isNew) {
    const Gpu::TargetScope keepTarget;
    if (isNew) {
        Allocate();
    }
    // New storage has just been cleared and has nothing to copy, except in the window, where
    // drawing may have come before the first bind.
    if (!isNew || (_inWindow && _unresolved)) {
        Resolve();
    }
    _unresolved = false;
}

void RenderTexture::Allocate() {
    const auto attach = [this](GpuObject& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        // A sample count of 0 asks for plain storage. Colour and depth must have equal counts, or
        // the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples > 1 ? _samples : 0, format,
                                         _width, _height);
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _width, _height);
    Gpu::BindFramebuffer(_framebuffer.Id());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Id(),
                           0);
    if (_samples > 1) {
        // Cleared on its own, since from here on the sample framebuffer is the target and the last
        // clear no longer reaches this one.
        Gpu::Clear(Color::kClear, false);
        Gpu::BindFramebuffer(_sampleFramebuffer.Id());
        attach(_sampleBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    if (_depthBits > 0) {
        // Goes to whichever framebuffer was bound last: the samples' if there are any, else the
        // texture's own. Any depth above 0 gets 24 bits, so 16 does too.
        attach(_depthBuffer, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    Gpu::Clear(Color::kClear, true);
}

void RenderTexture::Resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER,
                      _inWindow ? kWindowFramebuffer : _sampleFramebuffer.Id());
    Gpu::BindFramebuffer(_framebuffer.Id());
    Gpu::CopyPixels({0, 0, _width, _height}, 0, 0);
}

} // namespace Vesk
