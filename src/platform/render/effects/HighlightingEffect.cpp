/*
 * Draws the meshes of each highlighter as flat shapes into a texture, blurs a smaller copy of it,
 * and hands both to the outline shader together with the picture. FindMeshes is the one test for
 * what counts: WantsPostProcess uses it to decide whether to run at all, and DrawSilhouettes to
 * gather what to draw. Both go through the same _meshes list, which holds the result of the latest
 * call only.
 */
#include "platform/render/effects/HighlightingEffect.h"

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/effects/Highlighter.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/render/textures/TemporaryTexture.h"
#include "platform/scene/Declare.h"

#include <algorithm>

namespace Vesk {
namespace {

constexpr int kGlowShrink = 4;
constexpr int kMaxIterations = 10;

const PropertyId kStep("_Step");
const PropertyId kGlow("_Glow");
const PropertyId kSilhouettes("_Silhouettes");

// Glows, blob shadows and markers that hang under a model are no part of its shape.
bool IsShape(const Renderer& renderer) {
    const Material* material = renderer.SharedMaterial().get();
    if (!material || !material->GetShader()) {
        return false;
    }
    const RenderState& state = material->GetShader()->Definition().passes.back().state;
    // Only the last pass is looked at, so it decides for a shader with several.
    return state.blend != BlendMode::Additive && state.depthOffset == 0;
}

Renderer* MeshOn(const SceneObject& object) {
    // The skinned renderer wins where an object has both kinds.
    if (Renderer* skinned = object.Get<SkinnedMeshRenderer>()) {
        return skinned;
    }
    return object.Get<MeshRenderer>();
}

} // namespace

VESK_COMPONENT(HighlightingEffect, Component);

void HighlightingEffect::Describe(Fields<HighlightingEffect>& fields) {
    fields.Add("iterations", &HighlightingEffect::_iterations);
}

bool HighlightingEffect::WantsPostProcess() const {
    // Stops at the first highlighter with a mesh in view, so _meshes is left with that one's
    // meshes and not with a full list.
    return std::ranges::any_of(Highlighter::All(),
                               [this](const Highlighter* one) { return FindMeshes(*one); });
}

void HighlightingEffect::OnPostProcess(RenderTexture& source, RenderTexture& destination) {
    // The outline material is made last, so its presence stands for all three.
    if (!_outlineMaterial) {
        _silhouetteMaterial = Material::Create("Unlit/Silhouette");
        _blurMaterial = Material::Create("Screen/Blur");
        _outlineMaterial = Material::Create("Screen/Outline");
    }
    const TemporaryTexture silhouettes(source.Width(), source.Height());
    // A 1920 by 1080 picture gets a 480 by 270 glow, which makes the blur cheaper and each of its
    // texels reach four times as far.
    TemporaryTexture glow(source.Width() / kGlowShrink, source.Height() / kGlowShrink);
    DrawSilhouettes(*silhouettes);
    Blur(*silhouettes, glow);

    _outlineMaterial->SetTexture(kSilhouettes, silhouettes.Shared());
    _outlineMaterial->SetTexture(kGlow, glow.Shared());
    Graphics::Blit(source, destination, _outlineMaterial.get());
    // Or the pool could not hand them out again.
    _outlineMaterial->SetTexture(kSilhouettes, nullptr);
    _outlineMaterial->SetTexture(kGlow, nullptr);
}

bool HighlightingEffect::FindMeshes(const Highlighter& highlighter) const {
    _meshes.clear();
    // Tested before the camera is fetched and the tree is walked, so a highlighter that is off
    // costs next to nothing.
    if (!highlighter.CurrentColor()) {
        return false;
    }
    const Camera& camera = Require(Owner().Get<Camera>());
    const Frustum frustum = camera.GetFrustum();
    const auto consider = [&](const SceneObject& object) {
        Renderer* mesh = MeshOn(object);
        if (mesh && mesh->IsRunning() && camera.SeesLayer(object.Layer()) && IsShape(*mesh) &&
            frustum.Intersects(mesh->WorldBounds())) {
            _meshes.push_back(mesh);
        }
    };
    highlighter.Owner().ForEachInTree(consider, Search::ActiveOnly);
    return !_meshes.empty();
}

void HighlightingEffect::DrawSilhouettes(RenderTexture& target) {
    Graphics::Clear(target, Color::kClear);
    for (const Highlighter* highlighter : Highlighter::All()) {
        if (FindMeshes(*highlighter)) {
            // The colour can be read without a test, because FindMeshes returns false when there
            // is none.
            _silhouetteMaterial->SetMainColor(*highlighter->CurrentColor());
            Graphics::DrawWith(*_silhouetteMaterial, _meshes, *Owner().Get<Camera>(), target);
        }
    }
}

void HighlightingEffect::Blur(RenderTexture& silhouettes, TemporaryTexture& glow) {
    const auto blur = [this](RenderTexture& from, RenderTexture& to, float texels) {
        // The shader gets its step as a fraction of the texture it reads, so the size of from
        // counts, not that of to.
        _blurMaterial->SetVector(kStep, {texels / from.Width(), texels / from.Height(), 0, 0});
        Graphics::Blit(from, to, _blurMaterial.get());
    };
    // Shrinks the silhouettes into the glow. This pass runs even when the iterations are 0 or
    // negative.
    blur(silhouettes, *glow, 1);
    TemporaryTexture spare(glow->Width(), glow->Height());
    for (int i = 0; i < std::min(_iterations, kMaxIterations); ++i) {
        // The reach grows with each pass: 0.5 texels, then 0.75, then 1, up to 2.75 for the tenth.
        blur(*glow, *spare, 0.5f + 0.25f * i);
        // A texture can't be read while it is drawn to, so the two take turns. After the swap glow
        // holds the newest result, whether the number of passes is odd or even.
        glow.Swap(spare);
    }
}

} // namespace Vesk
