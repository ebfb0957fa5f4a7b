#pragma once

#include "platform/animation/clips/PassedEvents.h"
#include "platform/animation/clips/PoseBlender.h"
#include "platform/animation/controllers/LayerPlayback.h"
#include "platform/scene/Component.h"

namespace Vesk {

class AnimatorController;
class Renderer;

// Names a parameter by its name, or by that name's hash: its CRC-32, signed.
struct AnimatorParameter {
    AnimatorParameter(std::int32_t nameHash) : hash(nameHash) {}
    AnimatorParameter(std::string_view name);
    AnimatorParameter(const std::string& name) : AnimatorParameter(std::string_view(name)) {}
    AnimatorParameter(const char* name) : AnimatorParameter(std::string_view(name)) {}

    std::int32_t hash;
};

// Runs a controller's state machine and poses the objects below it. It moves its own object only
// where a clip says so: there is no root motion.
class Animator : public Component {
public:
    // States and events go on either way.
    enum class Culling { AlwaysAnimate, SkipPoseWhenHidden };

    static constexpr int kAnyLayer = -1;

    static void Describe(Fields<Animator>& fields);

    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    // Also rebinds.
    void SetController(std::shared_ptr<AnimatorController> controller);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetCulling(Culling culling) { _culling = culling; }

    // Looks for the bones and renderers anew, and returns the states and parameters to the start.
    void Rebind();

    // A parameter that the controller lacks, or has with another type, reads 0 and ignores writes.
    bool GetBool(AnimatorParameter parameter) const;
    int GetInteger(AnimatorParameter parameter) const;
    float GetFloat(AnimatorParameter parameter) const;
    void SetBool(AnimatorParameter parameter, bool value);
    void SetInteger(AnimatorParameter parameter, int value);
    void SetFloat(AnimatorParameter parameter, float value);
    void SetTrigger(AnimatorParameter parameter);
    void ResetTrigger(AnimatorParameter parameter);

    // These start a state at a fraction of its length, with kAnyLayer on the first layer that has
    // it. An unknown state warns. The fade's length is a fraction of the new state's too.
    void Play(std::string_view state, int layer = kAnyLayer, float phase = 0);
    void CrossFade(std::string_view state, float fade, int layer = kAnyLayer, float phase = 0);
    // Starts the current state of every layer again.
    void Replay();

    // The state that is playing or fading in; empty without one.
    std::string_view CurrentState(int layer = 0) const;

protected:
    void OnEnable() override;
    void OnAnimate() override;
    void OnPrefetch() const override;

private:
    using Type = StateGraph::Parameter::Type;

    // Sets up the state machine at its first use, which may come before the object is active.
    bool Prepare();
    std::optional<std::size_t> FindParameter(AnimatorParameter parameter, Type type) const;
    double Get(AnimatorParameter parameter, Type type) const;
    void Set(AnimatorParameter parameter, Type type, double value);
    void FindRenderers();
    bool NeedsPose();
    void WritePose();

    // What a frame reads, in the order it reads it; the blender's own part that it reads comes
    // first, and the renderers are read only when the animator culls.
    std::shared_ptr<AnimatorController> _controller;
    float _speed = 1;
    Culling _culling = Culling::AlwaysAnimate;
    std::vector<double> _parameters;
    std::vector<LayerPlayback> _layers;
    PassedEvents _events;
    PoseBlender _blender;
    std::vector<Ref<Renderer>> _renderers;
    bool _renderersKnown = false;
};

VESK_ENUM_NAMES(Animator::Culling, AlwaysAnimate, SkipPoseWhenHidden)

} // namespace Vesk
