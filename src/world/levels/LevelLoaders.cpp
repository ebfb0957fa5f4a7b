/*
 * Registers three components for levels and describes their fields by name; two of them act once,
 * in OnCreate.
 */
#include "world/levels/LevelLoaders.h"

#include "platform/base/Screen.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(ScreenManager, Component);
VESK_COMPONENT(ShaderLoader, Component);
VESK_COMPONENT(ManualLoadShader, Component);

// Taken once, so a later change of the screen's size does not show in LastScreenSize.
void ScreenManager::OnCreate() {
    lastScreenSize = Vector2(Screen::Width(), Screen::Height());
}

void ShaderLoader::Describe(Fields<ShaderLoader>& fields) {
    fields.Add("Shaders", &ShaderLoader::m_Shaders);
}

void ManualLoadShader::Describe(Fields<ManualLoadShader>& fields) {
    fields.Add("mat", &ManualLoadShader::mat);
    fields.Add("shader", &ManualLoadShader::shader);
}

void ManualLoadShader::OnCreate() {
    const std::shared_ptr<Shader> found = Shader::Find(shader);
    // Unless both the shader and a material are there, nothing changes and nothing is logged here.
    if (found != nullptr && mat != nullptr) {
        mat->SetShader(found);
    }
}

} // namespace Vesk
