#include "platform/render/pipeline/Pipeline.h"

#include "platform/render/materials/Material.h"

namespace Vesk {
namespace {

std::unique_ptr<Pipeline> instance;

} // namespace

void Pipeline::Open() {
    instance = std::make_unique<Pipeline>();
}

void Pipeline::Close() {
    instance.reset();
}

Pipeline& Pipeline::Get() {
    return Require(instance.get());
}

void Pipeline::Blit(Texture& source, RenderTexture& destination, PixelRect area,
                    Material* material) {
    if (!material && !_copyMaterial) {
        _copyMaterial = Material::Create("Screen/Copy");
    }
    Material& used = material ? *material : *_copyMaterial;
    // Lent for this draw only, so that the material keeps no temporary from its pool.
    used.SetMainTexture({std::shared_ptr<Texture>(), &source});
    painter.Begin(destination, area, {}, 0);
    painter.DrawOverViewport(used);
    used.SetMainTexture(nullptr);
}

} // namespace Vesk
