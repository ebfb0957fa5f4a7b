/*
 * Builds the material of an image effect from its shader and keeps it for later frames. A null or
 * unsupported shader gives null, which callers have to expect.
 */
#include "effects/screen/PostEffectBase.h"

#include "platform/base/Log.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(PostEffectBase, Component);

void PostEffectBase::Describe(Fields<PostEffectBase>& fields) {
    fields.Add("shader", &PostEffectBase::shader);
}

std::shared_ptr<Material> PostEffectBase::GenerateMaterial(const std::shared_ptr<Shader>& source) {
    if (!source) {
        return nullptr;
    }
    if (!source->IsSupported()) {
        Log::Warning("Shader is not suppot");
        return nullptr;
    }
    return std::make_shared<Material>(source);
}

std::shared_ptr<Material> PostEffectBase::GenerateMaterial(std::string_view shaderName) {
    return GenerateMaterial(Shader::Find(shaderName));
}

Material* PostEffectBase::GetMaterial() {
    // A failure is not remembered, so every call tries again and a shader set later is still
    // picked up. Once made, the material stays even if the shader changes.
    if (!_material) {
        _material = GenerateMaterial(shader);
    }
    return _material.get();
}

} // namespace Vesk
