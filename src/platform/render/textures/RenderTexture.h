#pragma once

#include "platform/render/textures/Image.h"
#include "platform/render/textures/Texture.h"

namespace Vesk {

// A texture that cameras and image effects draw into. It starts clear and clamps at its edges.
class RenderTexture final : public Texture {
public:
    // The format number is kept for scripts to read back; every format is 8-bit colour with alpha.
    // Sizes are clamped to what an image may have.
    RenderTexture(int width, int height, int depthBits = 0, int format = 0);
    ~RenderTexture() override;

    // One from the pool of temporaries, with whatever its last user drew.
    // Draws straight into the context's window, which then shows it without a copy; read back, it
    // is what the window holds until the next swap. As a texture it is a copy, taken once drawing
    // has changed it. It has the window's depth and no anti-aliasing of its own.
    static std::shared_ptr<RenderTexture> InWindow(int width, int height);

    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                                       int format = 0);
    // It stays usable, and is handed out again only once nothing else holds it.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Once a frame: frees the released temporaries that have long been idle.
    static void TrimTemporaries();

    static int LiveCount();
    // Temporaries taken and not released.
    static int TemporaryCount();

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    int DepthBits() const { return _depthBits; }
    int Format() const { return _format; }
    bool IsInWindow() const { return _inWindow; }

    // Samples a pixel. Changing it drops the picture.
    void SetAntiAliasing(int samples);

    // All clear when there is no device.
    Image ReadPixels();
    Color ReadPixel(int x, int y);

    // For the renderer: makes this the target of drawing, or the source of copies.
    void BindForDrawing();
    void BindForReading();

private:
    bool IsStale() const override { return _unresolved; }
    void Refresh(bool isNew) override;
    void Allocate();
    void Resolve();
    void Read(int x, int y, Image& image);

    int _width;
    int _height;
    int _depthBits;
    int _format;
    int _samples = 1;
    bool _isTaken = false;
    bool _inWindow = false;
    bool _unresolved = false; // the samples, or the window, are newer than the texture
    GpuObject _framebuffer{GpuObject::Kind::Framebuffer};
    GpuObject _sampleFramebuffer{GpuObject::Kind::Framebuffer};
    GpuObject _sampleBuffer{GpuObject::Kind::Renderbuffer};
    GpuObject _depthBuffer{GpuObject::Kind::Renderbuffer};
};

} // namespace Vesk
