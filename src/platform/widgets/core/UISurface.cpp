/*
 * Works out the texture and material to draw a surface with, letting its own texture and shader
 * take the place of the material's.
 */
#include "platform/widgets/core/UISurface.h"

#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/textures/Texture.h"

namespace Vesk {

std::shared_ptr<Texture> UISurface::MainTexture() const {
    return texture || !material ? texture : material->MainTexture();
}

Vector2 UISurface::TextureSize() const {
    const std::shared_ptr<Texture> main = MainTexture();
    return main ? Vector2(std::max(main->Width(), 1), std::max(main->Height(), 1)) : Vector2{1, 1};
}

std::shared_ptr<Material> UISurface::MakeMaterial() const {
    // Working on a clone leaves the surface's own material unchanged when the shader and texture
    // are replaced below.
    auto made = material ? material->Clone() : Material::Create(isGlyphs ? "UI/Text" : "UI/Image");
    if (shader) {
        made->SetShader(shader);
    }
    if (texture) {
        made->SetMainTexture(texture);
    }
    return made;
}

} // namespace Vesk
