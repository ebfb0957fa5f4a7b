#pragma once

#include "platform/render/pipeline/CameraPass.h"
#include "platform/render/pipeline/DeferredLighting.h"
#include "platform/render/pipeline/ShadowMap.h"

namespace Vesk {

// What all renders share, from Graphics::Start to Graphics::Stop.
class Pipeline {
public:
    static void Open();
    static void Close();
    static Pipeline& Get();

    // Fills an area of the destination with the source, through the material or as it is.
    void Blit(Texture& source, RenderTexture& destination, PixelRect area, Material* material);

    Painter painter;
    ShadowMap shadowMap;
    DeferredLighting deferredLighting;
    std::vector<std::unique_ptr<CameraPass>> idlePasses;

private:
    std::shared_ptr<Material> _copyMaterial;
};

} // namespace Vesk
