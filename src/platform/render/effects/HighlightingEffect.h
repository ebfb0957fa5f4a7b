#pragma once

#include "platform/render/RenderListeners.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace Vesk {

class Highlighter;
class Material;
class Renderer;
class TemporaryTexture;

// On a camera's object: draws the outlines of the highlighters that the camera sees, also through
// what hides them. It costs nothing while there are none.
class HighlightingEffect final : public Component, public PostProcessListener {
public:
    static void Describe(Fields<HighlightingEffect>& fields);

    // How often the outline is blurred, which widens it.
    int Iterations() const { return _iterations; }
    void SetIterations(int iterations) { _iterations = iterations; }

    bool WantsPostProcess() const override;
    void OnPostProcess(RenderTexture& source, RenderTexture& destination) override;

private:
    // Lists in _meshes those that it outlines for this camera; false for none.
    bool FindMeshes(const Highlighter& highlighter) const;
    void DrawSilhouettes(RenderTexture& target);
    void Blur(RenderTexture& silhouettes, TemporaryTexture& glow);

    int _iterations = 2;

    mutable std::vector<Renderer*> _meshes;
    std::shared_ptr<Material> _silhouetteMaterial;
    std::shared_ptr<Material> _blurMaterial;
    std::shared_ptr<Material> _outlineMaterial;
};

} // namespace Vesk
