#pragma once

#include "platform/math/Vector.h"

#include <memory>

namespace Vesk {

class Material;
class Shader;
class Texture;

// What a widget is drawn with. Neighbours in depth order that agree on it share a draw call.
struct UISurface {
    std::shared_ptr<Material> material{};
    std::shared_ptr<Texture> texture{}; // in place of the material's
    std::shared_ptr<Shader> shader{};   // in place of the material's
    bool isGlyphs = false;              // the texture is a dynamic font's

    std::shared_ptr<Texture> MainTexture() const;
    // In texels, and at least 1.
    Vector2 TextureSize() const;
    // A new one, which the caller may change.
    std::shared_ptr<Material> MakeMaterial() const;

    bool operator==(const UISurface&) const = default;
};

} // namespace Vesk
