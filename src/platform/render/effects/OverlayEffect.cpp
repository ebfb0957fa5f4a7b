/*
 * Blits the picture through an overlay material that is built on the first pass. The settings are
 * copied into it at that moment, and later passes reuse it as it is.
 */
#include "platform/render/effects/OverlayEffect.h"

#include "platform/render/Graphics.h"
#include "platform/render/materials/Material.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_ENUM_NAMES(OverlayEffect::Mode, Grey, Multiply, Add, Blend)

VESK_COMPONENT(OverlayEffect, Component);

void OverlayEffect::Describe(Fields<OverlayEffect>& fields) {
    fields.Add("mode", &OverlayEffect::_mode);
    fields.Add("texture", &OverlayEffect::_texture);
    fields.Add("color", &OverlayEffect::_color);
    fields.Add("intensity", &OverlayEffect::_intensity);
}

void OverlayEffect::OnPostProcess(RenderTexture& source, RenderTexture& destination) {
    if (!_material) {
        _material = Material::Create("Screen/Overlay");
        // The shader receives the enumerator's position, Grey as 0 up to Blend as 3, so the order
        // of Mode must match what the shader expects.
        _material->SetFloat("_Mode", static_cast<float>(_mode));
        _material->SetTexture("_Overlay", _texture);
        _material->SetMainColor(_color);
        _material->SetFloat("_Intensity", _intensity);
    }
    Graphics::Blit(source, destination, _material.get());
}

} // namespace Vesk
