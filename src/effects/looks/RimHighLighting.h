#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Vesk {

class Material;
class Shader;
class SkinnedMeshRenderer;

// The hit flash: for a moment, the first skinned mesh below its object wears a rim-lit copy of its
// material.
class RimHighLighting final : public Component {
public:
    static void Describe(Fields<RimHighLighting>& fields);

    // Scripts rely on this: the shader's name is ignored.
    void DoHighLightFlicking(Color FlickColor, float fTime, float fDelay,
                             std::string_view shaderName, float power);
    // Ends any flash now.
    void OnComplete();
    // Whether a flash is waiting or showing.
    bool IsShow() const { return _isChangeMat; }

    // Also for an entity that is about to be destroyed.
    void OnDestroy() override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void FindSkin();
    void ShowFlash();

    std::string strShader = "RimHighLight2";

    std::shared_ptr<Shader> RimLightShader;
    Ref<SkinnedMeshRenderer> mSkin;
    std::shared_ptr<Material> mDefauhltMat;
    std::shared_ptr<Material> mSimpleMat;
    Color mMainColor = Color::kClear;

    Color _flickColor = Color::kWhite;
    float _mPower = 0.5f;
    float _startTime = 0;
    float _runTime = 0;
    float _fInterval = 0;
    bool _isChangeMat = false;
    bool _isStartChange = false;
};

} // namespace Vesk
