#pragma once

#include "platform/base/ScriptMemory.h"
#include "platform/render/textures/Image.h"
#include "platform/render/textures/Texture.h"

namespace Vesk {

// A texture whose pixels are kept in memory. Changed rows reach the device at the next draw.
class Texture2D final : public Texture {
public:
    explicit Texture2D(Image image, bool mipmaps = false);
    Texture2D(int width, int height, PixelFormat format = PixelFormat::Rgba);

    // From PNG or JPEG bytes, with mip maps. Throws for damaged data.
    static std::shared_ptr<Texture2D> Decode(std::string_view bytes);
    static std::shared_ptr<Texture2D> Solid(Color color);
    static const std::shared_ptr<Texture2D>& White();

    int Width() const override { return _image.Width(); }
    int Height() const override { return _image.Height(); }

    const Image& Pixels() const { return _image; }
    // May change the size and format.
    void SetPixels(Image image);
    // The pixels, for changing all of them, or only the given rows.
    Image& EditPixels() { return EditRows(0, Height()); }
    Image& EditRows(int first, int count);

    bool HasMipmaps() const override { return _mipmaps; }
    void SetMipmaps(bool mipmaps);

    void Discard() override;

private:
    bool IsStale() const override { return _changedBegin < _changedEnd; }
    void Refresh(bool isNew) override;

    // The pixels count against the scripts' budget; the device's copy is the driver's.
    void HoldPixels();

    Image _image;
    HeldBytes _held;
    bool _mipmaps;
    int _changedBegin = 0;
    int _changedEnd = 0;
};

} // namespace Vesk
