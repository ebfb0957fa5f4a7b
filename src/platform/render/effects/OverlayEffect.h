#pragma once

#include "platform/math/Color.h"
#include "platform/render/RenderListeners.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Vesk {

class Material;
class Texture;

// Lays a texture and a colour over a camera's picture while it is enabled. As it comes, it turns
// the picture grey.
class OverlayEffect final : public Component, public PostProcessListener {
public:
    enum class Mode { Grey, Multiply, Add, Blend };

    static void Describe(Fields<OverlayEffect>& fields);

    void OnPostProcess(RenderTexture& source, RenderTexture& destination) override;

private:
    Mode _mode = Mode::Grey;
    std::shared_ptr<Texture> _texture;
    Color _color = Color::kWhite;
    float _intensity = 1;

    std::shared_ptr<Material> _material;
};

} // namespace Vesk
