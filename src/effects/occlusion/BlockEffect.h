#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Vesk {

class Material;
class SceneObject;
class Shader;
struct RayHit;

// What is done while scenery hides the observed object. One of the first two operations is called
// in every frame.
class BlockEffect {
public:
    virtual ~BlockEffect() = default;

    virtual void RestoreBlockEffect() {}
    virtual void DoBlockEffect(std::span<const RayHit> /*hits*/) {}
    virtual void RefreshOccluderShader() {}
};

// Makes the occluders see-through, softly round the observed object, so that the rest of each keeps
// its look.
class BlockTransform final : public BlockEffect {
public:
    BlockTransform(SceneObject& observed, float alpha);

    void RestoreBlockEffect() override;
    void DoBlockEffect(std::span<const RayHit> hits) override;

private:
    struct Original {
        std::shared_ptr<Material> material;
        std::shared_ptr<Shader> shader;
        Color color;
    };

    void Fade(const std::shared_ptr<Material>& material, Vector4 seeThrough);

    Ref<SceneObject> _observed;
    std::shared_ptr<Shader> replaceShader;
    float alphaValue;
    std::vector<Original> _originals;
};

// The outline by which a hidden object shows.
struct BlockRim {
    Color _rimColor;
    int _rimPower = 0;

    void Apply(Material& material, std::shared_ptr<Shader> shader) const;
};

// Puts the object's skins on a rim shader while it is hidden. Without that shader they stay as they
// are.
class BlockRimLight final : public BlockEffect {
public:
    BlockRimLight(SceneObject& observed, std::string_view shaderName, BlockRim rim);

    bool IsBlock() const { return _isBlock; }

    void RestoreBlockEffect() override;
    void DoBlockEffect(std::span<const RayHit> hits) override;

private:
    struct Original {
        std::shared_ptr<Material> material;
        std::shared_ptr<Shader> shader;
    };

    Ref<SceneObject> _trans;
    std::shared_ptr<Shader> _rimShader;
    BlockRim _rim;
    bool _isBlock = false;
    std::vector<Original> _originals;
};

// Keeps the object's skins on the "_Block" variants of their shaders, which draw the rim through
// the scenery by themselves.
class BlockRimLight_Shader final : public BlockEffect {
public:
    BlockRimLight_Shader(SceneObject& observed, BlockRim rim);

    void RefreshOccluderShader() override;

private:
    Ref<SceneObject> _trans;
    BlockRim _rim;
};

} // namespace Vesk
