/*
 * Changes materials while an object is hidden and puts them back afterwards. Two of the treatments
 * keep a list of originals, which the effect fills and restoring plays back and empties, so both
 * calls can be repeated freely. BlockTransform rebuilds its list in every call because the
 * occluders change; BlockRimLight fills its list once for each time the object is hidden, because
 * it changes the object's own skins. BlockRimLight_Shader keeps no list and acts only on a
 * refresh.
 */
#include "effects/occlusion/BlockEffect.h"

#include "effects/LiveRefs.h"
#include "effects/looks/ChildSkins.h"
#include "platform/physics/Physics.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace Vesk {
namespace {

// Calls visit with the private material of each of the object's skins.
template <typename Visit>
void ForEachSkinMaterial(const SceneObject& object, Visit visit) {
    // Skins without a material or a shader are passed over, so a visitor may use the shader
    // without a check of its own.
    ForEachLive(ChildSkins(object), [&](SkinnedMeshRenderer& skin) {
        if (const auto& material = skin.GetMaterial(); material && material->GetShader()) {
            visit(material);
        }
    });
}

const PropertyId kSeeThrough("_SeeThrough");
// The middle of a standing body, and a radius round it that takes in the head and the feet.
constexpr Vector3 kBodyMiddle{0, 0.9f, 0};
constexpr float kSeeThroughRadius = 2.5f;

} // namespace

BlockTransform::BlockTransform(SceneObject& observed, float alpha)
    : _observed(&observed), replaceShader(Shader::Find("Transparent/Diffuse")), alphaValue(alpha) {}

void BlockTransform::RestoreBlockEffect() {
    for (const Original& original : _originals) {
        original.material->SetVector(kSeeThrough, {});
        original.material->SetShader(original.shader);
        original.material->SetMainColor(original.color);
    }
    _originals.clear();
}

void BlockTransform::DoBlockEffect(std::span<const RayHit> hits) {
    // Restoring first gives their look back to occluders that are no longer in the way. Those
    // still hit are faded anew, round the place where the observed object is now.
    RestoreBlockEffect();
    // Without the observed object the whole occluder turns see-through.
    Vector4 seeThrough{};
    if (_observed) {
        const Vector3 middle = _observed->Position() + kBodyMiddle;
        seeThrough = {middle.x, middle.y, middle.z, kSeeThroughRadius};
    }
    for (const RayHit& hit : hits) {
        if (auto* renderer = hit.collider->Owner().Get<Renderer>()) {
            Fade(renderer->GetMaterial(), seeThrough);
        }
    }
}

void BlockTransform::Fade(const std::shared_ptr<Material>& material, Vector4 seeThrough) {
    // An object with two colliders is hit twice, and must be remembered as it was the first time.
    const bool isFaded = std::ranges::count(_originals, material, &Original::material) > 0;
    // A second entry for one material would record the replacement shader and the lowered alpha as
    // its original. Restoring runs from front to back, so that entry would have the last word and
    // the occluder would stay see-through.
    if (!material || !replaceShader || isFaded) {
        return;
    }
    // The shader and the colour have to be recorded before the lines below change them. White
    // stands in when the shader has no main colour to read.
    const bool hasColor = material->HasProperty(PropertyId::MainColor());
    _originals.push_back(
        {material, material->GetShader(), hasColor ? material->MainColor() : Color::kWhite});
    material->SetShader(replaceShader);
    material->SetMainColor(material->MainColor().WithAlpha(alphaValue));
    material->SetVector(kSeeThrough, seeThrough);
}

void BlockRim::Apply(Material& material, std::shared_ptr<Shader> shader) const {
    material.SetShader(std::move(shader));
    material.SetColor("_BlockRimColor", _rimColor);
    material.SetFloat("_BlockRimPower", static_cast<float>(_rimPower));
}

BlockRimLight::BlockRimLight(SceneObject& observed, std::string_view shaderName, BlockRim rim)
    : _trans(&observed), _rimShader(Shader::Find(shaderName)), _rim(rim) {}

void BlockRimLight::RestoreBlockEffect() {
    // While the object is in plain sight the list is empty and this does nothing, so it may be
    // called in every frame.
    for (const Original& original : _originals) {
        original.material->SetShader(original.shader);
    }
    _originals.clear();
    _isBlock = false;
}

void BlockRimLight::DoBlockEffect(std::span<const RayHit>) {
    // Once the rim is on, further calls must change nothing, or the second hidden frame would
    // record the rim shader as the original.
    if (_isBlock || !_trans || !_rimShader) {
        return;
    }
    ForEachSkinMaterial(*_trans, [this](const std::shared_ptr<Material>& material) {
        _originals.push_back({material, material->GetShader()});
        _rim.Apply(*material, _rimShader);
    });
    _isBlock = true;
}

BlockRimLight_Shader::BlockRimLight_Shader(SceneObject& observed, BlockRim rim)
    : _trans(&observed), _rim(rim) {}

void BlockRimLight_Shader::RefreshOccluderShader() {
    if (!_trans) {
        return;
    }
    ForEachSkinMaterial(*_trans, [this](const std::shared_ptr<Material>& material) {
        const std::string& name = material->GetShader()->Name();
        // This test lets a refresh be repeated: a shader named "Skin" becomes "Skin_Block" the
        // first time and is left alone the next, where otherwise "Skin_Block_Block" would be
        // looked up. A name with "Block" anywhere in it is skipped too.
        if (name.find("Block") != std::string::npos) {
            return;
        }
        // Where no such variant is found, the material keeps its shader and gets no rim.
        if (auto variant = Shader::Find(name + "_Block")) {
            _rim.Apply(*material, std::move(variant));
        }
    });
}

} // namespace Vesk
