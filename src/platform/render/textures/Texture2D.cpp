/*
 * Keeps a picture in memory and sends changed rows to the device when the texture is bound. Edits
 * widen the range from _changedBegin up to, but not including, _changedEnd; IsStale reports it,
 * and Refresh uploads it and empties it again. Changes of size, format or mipmaps drop the
 * device's texture instead, so that the next Bind builds it whole. The importers at the top decode
 * picture files through the same class.
 */
#include "platform/render/textures/Texture2D.h"

#include "platform/assets/Importer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Vesk {
namespace {

std::shared_ptr<Texture2D> ImportTexture(ImportContext& context) {
    return Texture2D::Decode(context.Bytes());
}

const Importer<Texture2D, Texture> kPngImporter(".png", ImportTexture);
const Importer<Texture2D, Texture> kJpgImporter(".jpg", ImportTexture);
const Importer<Texture2D, Texture> kJpegImporter(".jpeg", ImportTexture);

// Alpha pictures are stored in the red channel alone. Shaders then read white with that value as
// alpha: a stored 255 gives (1, 1, 1, 1), a stored 0 gives (1, 1, 1, 0).
void ReadRedAsAlpha() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

} // namespace

Texture2D::Texture2D(Image image, bool mipmaps) : _image(std::move(image)), _mipmaps(mipmaps) {
    HoldPixels();
}

// Measured as made: the caches that grow their pictures later, such as a font's glyphs, are the
// host's.
void Texture2D::HoldPixels() {
    _held.Make(_image.Bytes().size());
}

Texture2D::Texture2D(int width, int height, PixelFormat format)
    : Texture2D(Image(width, height, format)) {}

std::shared_ptr<Texture2D> Texture2D::Decode(std::string_view bytes) {
    // A picture that the budget cannot take is refused by its header, before it is decoded.
    return std::make_shared<Texture2D>(Image::Decode(bytes, ScriptMemory::Check), true);
}

std::shared_ptr<Texture2D> Texture2D::Solid(Color color) {
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->EditPixels().Fill(color);
    return texture;
}

// One shared texture, made at the first call; editing its pixels would change it for every user.
const std::shared_ptr<Texture2D>& Texture2D::White() {
    static const auto white = Solid(Color::kWhite);
    return white;
}

void Texture2D::SetPixels(Image image) {
    // Compared before the move below, while _image still has the old size and format.
    if (image.Width() != Width() || image.Height() != Height() ||
        image.Format() != _image.Format()) {
        _texture.Reset();
    }
    _image = std::move(image);
    _changedBegin = 0;
    _changedEnd = Height();
}

// The caller must write its rows before the next Bind, which uploads them and forgets the range.
Image& Texture2D::EditRows(int first, int count) {
    const int begin = std::clamp(first, 0, Height());
    // Cut off at the top row: with height 10, first 8 and count 5 give rows 8 and 9.
    const int end = begin + std::clamp(count, 0, Height() - begin);
    // One range covers all edits, so rows 2 to 4 and then row 8 upload 2 to 8. A clean texture
    // takes the new start, as min with its leftover 0 would always begin at row 0.
    _changedBegin = IsStale() ? std::min(_changedBegin, begin) : begin;
    _changedEnd = std::max(_changedEnd, end);
    return _image;
}

void Texture2D::SetMipmaps(bool mipmaps) {
    if (mipmaps != _mipmaps) {
        _mipmaps = mipmaps;
        _texture.Reset();
    }
}

void Texture2D::Discard() {
    SetPixels(Image(1, 1));
    // SetPixels leaves the budget alone, so the smaller size is reported here.
    _held.Set(_image.Bytes().size());
}

void Texture2D::Refresh(bool isNew) {
    const bool alphaOnly = _image.Format() == PixelFormat::Alpha;
    const GLenum layout = alphaOnly ? GL_RED : GL_RGBA;
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, Width(), Height(), 0, layout,
                     GL_UNSIGNED_BYTE, _image.Bytes().data());
        if (alphaOnly) {
            ReadRedAsAlpha();
        }
    } else {
        // Whole rows lie one after another in memory, so one call from the first changed row
        // covers the range.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _changedBegin, Width(), _changedEnd - _changedBegin,
                        layout, GL_UNSIGNED_BYTE, _image.Row(_changedBegin).data());
    }
    // Either upload fills level 0 only, so the smaller levels are made again from it.
    if (_mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    _changedBegin = 0;
    _changedEnd = 0;
}

} // namespace Vesk
