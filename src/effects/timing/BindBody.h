#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

// Binds the parts of an effect to the bones of a body, and plays or stops them together. A part
// with a Delay_Ori is left to its own timers.
class BindBody final : public Component {
public:
    static void Describe(Fields<BindBody>& fields);

    // Depth first from the root itself, ignoring case.
    static SceneObject* GetChildByName(SceneObject& root, std::string_view name);
    static void StopTransForm(const SceneObject& root);
    // Whether the clips, particles and sounds below play by themselves, and the lights shine.
    static void SetPlyAwake(SceneObject& root, bool value);

    void Play();
    void Stop() { StopTransForm(Owner()); }
    void SetBindBody(SceneObject* newBody);

    // A change takes effect in the next frame.
    Ref<SceneObject> body;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    bool bSetPlayAwake = true;
    bool bPlyAwake = false;

    Ref<SceneObject> _boundBody;
};

} // namespace Vesk
