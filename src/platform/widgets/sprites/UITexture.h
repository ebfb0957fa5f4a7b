#pragma once

#include "platform/widgets/sprites/UIImage.h"

namespace Vesk {

class ByteAsset;

// Shows a texture of its own, at the cost of a draw call.
class UITexture : public UIImage {
public:
    static void Describe(Fields<UITexture>& fields);

    // Its own texture, else its material's, else the one decoded from its byte asset.
    std::shared_ptr<Texture> MainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> texture) { Change(_texture, std::move(texture)); }
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { Change(_material, std::move(material)); }
    void SetShader(std::shared_ptr<Shader> shader) { Change(_shader, std::move(shader)); }

    // An encoded image, decoded at first need.
    const std::shared_ptr<ByteAsset>& BytesTex() const { return mBytesTex; }
    void SetBytesTex(std::shared_ptr<ByteAsset> bytes);

    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& rect) { Change(_uvRect, rect); }
    void SetBorder(const UIMargins& border) { Change(_border, border); }

    UISurface Surface() const override;

protected:
    std::optional<ImageSource> Source() const override;

private:
    std::shared_ptr<Texture> DecodedTexture() const;

    std::shared_ptr<Texture> _texture;
    std::shared_ptr<Material> _material;
    std::shared_ptr<Shader> _shader;
    std::shared_ptr<ByteAsset> mBytesTex;
    // Holds none after a failed decode, which is not tried again.
    mutable std::optional<std::shared_ptr<Texture>> mAssetTexture;
    Rect _uvRect{0, 0, 1, 1};
    UIMargins _border;
};

} // namespace Vesk
