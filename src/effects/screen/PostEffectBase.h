#pragma once

#include "platform/render/RenderListeners.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Vesk {

class Material;
class Shader;

// An image effect on a camera's object that draws through one material.
class PostEffectBase : public Component, public PostProcessListener {
public:
    static void Describe(Fields<PostEffectBase>& fields);

    // None for a shader that is missing or that the device cannot run.
    static std::shared_ptr<Material> GenerateMaterial(const std::shared_ptr<Shader>& source);
    static std::shared_ptr<Material> GenerateMaterial(std::string_view shaderName);

    virtual bool IsAvaliable() { return true; }

protected:
    // Made from the shader on first use; none when that fails.
    Material* GetMaterial();

    std::shared_ptr<Shader> shader;

private:
    std::shared_ptr<Material> _material;
};

} // namespace Vesk
