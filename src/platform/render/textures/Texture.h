#pragma once

#include "platform/base/Asset.h"
#include "platform/render/gpu/GpuObject.h"

namespace Vesk {

enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Repeat, Clamp, Mirror };

// A picture that shaders can read: a Texture2D or a RenderTexture.
class Texture : public Asset {
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    void SetFilter(TextureFilter filter);
    TextureWrap Wrap() const { return _wrap; }
    void SetWrap(TextureWrap wrap);

    // Above 0 blurs. Only light maps heed it.
    float MipBias() const { return _mipBias; }
    void SetMipBias(float bias) { _mipBias = bias; }

    // For the renderer: brings the device's copy up to date and puts it on a texture unit.
    void Bind(int unit);

protected:
    virtual bool HasMipmaps() const { return false; }
    virtual bool IsStale() const = 0;
    // Called with the texture bound; `isNew` when it has no storage yet.
    virtual void Refresh(bool isNew) = 0;

    GpuObject _texture{GpuObject::Kind::Texture};
    bool _samplingChanged = true;

private:
    void ApplySampling();

    TextureFilter _filter = TextureFilter::Bilinear;
    TextureWrap _wrap = TextureWrap::Repeat;
    float _mipBias = 0;
};

} // namespace Vesk
