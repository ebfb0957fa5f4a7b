/*
 * Plays a controller's state graph: it holds the parameter values and one playback per layer,
 * moves them on in each frame, and blends their clips into a pose. Prepare builds this state from
 * the graph at the first use, and Rebind throws it away; until it is built, reads are answered
 * from the graph itself. In OnAnimate, each layer takes its transitions and then its time, the
 * pose follows if it is needed, and the events go out last.
 */
#include "platform/animation/Animator.h"

#include "platform/base/Prefetch.h"

#include "platform/animation/clips/AnimationClip.h"
#include "platform/animation/controllers/AnimatorController.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/scene/Declare.h"

#include <algorithm>

namespace Vesk {
namespace {

// A state without a clip counts as one second long. At a speed of 2 or -2, a clip of 3 seconds
// lasts 1.5; at 0 the plain length is used, as there is nothing to divide by.
float SecondsOf(const StateGraph::State& state, const AnimatorController& controller) {
    const auto& clip = controller.ClipOf(state);
    const float length = clip ? clip->Length() : 1;
    return state.speed == 0 ? length : length / std::abs(state.speed);
}

bool IsSkinnedTo(const SkinnedMeshRenderer& skin, const SceneObject& skeleton) {
    return std::ranges::any_of(skin.Bones(), [&](const Ref<SceneObject>& bone) {
        return bone && bone->IsInside(skeleton);
    });
}

} // namespace

VESK_COMPONENT(Animator, Component);

AnimatorParameter::AnimatorParameter(std::string_view name) : hash(Text::Crc32(name)) {}

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("controller", &Animator::_controller);
    fields.Add("speed", &Animator::_speed);
    fields.Add("culling", &Animator::_culling);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    _controller = std::move(controller);
    Rebind();
}

void Animator::Rebind() {
    // Prepare builds only when both lists are empty, so they have to be cleared together.
    _layers.clear();
    _parameters.clear();
    _blender.Unbind();
    _renderersKnown = false;
}

bool Animator::GetBool(AnimatorParameter parameter) const {
    return Get(parameter, Type::Bool) != 0;
}

int Animator::GetInteger(AnimatorParameter parameter) const {
    return Math::ToInt(Get(parameter, Type::Int));
}

float Animator::GetFloat(AnimatorParameter parameter) const {
    return static_cast<float>(Get(parameter, Type::Float));
}

void Animator::SetBool(AnimatorParameter parameter, bool value) {
    Set(parameter, Type::Bool, value);
}

void Animator::SetInteger(AnimatorParameter parameter, int value) {
    Set(parameter, Type::Int, value);
}

void Animator::SetFloat(AnimatorParameter parameter, float value) {
    Set(parameter, Type::Float, value);
}

void Animator::SetTrigger(AnimatorParameter parameter) {
    Set(parameter, Type::Trigger, 1);
}

void Animator::ResetTrigger(AnimatorParameter parameter) {
    Set(parameter, Type::Trigger, 0);
}

void Animator::Play(std::string_view state, int layer, float phase) {
    CrossFade(state, 0, layer, phase);
}

void Animator::CrossFade(std::string_view state, float fade, int layer, float phase) {
    if (!Prepare()) {
        return;
    }
    for (int index = 0; index < std::ssize(_layers); ++index) {
        const StateGraph::Layer& candidate = _layers[index].Layer();
        const auto found = candidate.FindState(state);
        // With kAnyLayer the lowest layer that has the state wins. A layer number out of range
        // matches nothing and ends in the warning.
        if (found && (layer == kAnyLayer || layer == index)) {
            const float length = SecondsOf(candidate.states[*found], *_controller);
            // The fraction becomes seconds here: a fade of 0.25 into a state that lasts 2 seconds
            // takes 0.5. Its sign is ignored.
            _layers[index].Enter(*found, phase, std::abs(fade) * length);
            return;
        }
    }
    Log::Warning("{}: the animator has no state \"{}\"", Owner().Path(), state);
}

void Animator::Replay() {
    // Before the first use there are no playbacks, so this does nothing.
    for (int layer = 0; layer < std::ssize(_layers); ++layer) {
        Play(CurrentState(layer), layer);
    }
}

std::string_view Animator::CurrentState(int layer) const {
    if (!_controller || layer < 0 || layer >= std::ssize(_controller->Graph().layers)) {
        return {};
    }
    // Before the playbacks exist, the answer is the first state that the graph lists for the
    // layer. This method is const and cannot build them.
    return _layers.empty() ? _controller->Graph().layers[layer].states.front().name
                           : _layers[layer].Current().state->name;
}

void Animator::OnEnable() {
    // Renderers may have come or gone while the animator was disabled, so the next check that
    // culls has to search again.
    _renderersKnown = false;
}

void Animator::OnAnimate() {
    if (!Prepare()) {
        return;
    }
    const float seconds = Clock::Delta() * _speed;
    for (LayerPlayback& layer : _layers) {
        layer.FollowTransitions(_controller->Graph(), _parameters);
        layer.Advance(*_controller, seconds, _events);
    }
    if (NeedsPose()) {
        WritePose();
    }
    // Sent only after the loop over the layers. A receiver that called Rebind or SetController
    // from inside it would clear the list being walked.
    _events.Send(*this);
}

void Animator::OnPrefetch() const {
    Prefetch::Lines(std::span(_layers));
    Prefetch::Lines(std::span(_parameters));
    _blender.Prefetch();
}

bool Animator::Prepare() {
    // Both lists are tested because a graph may have layers without parameters, or the reverse.
    // Testing just one could add the other's entries again at each call.
    if (_controller && _layers.empty() && _parameters.empty()) {
        for (const StateGraph::Parameter& parameter : _controller->Graph().parameters) {
            _parameters.push_back(parameter.initial);
        }
        for (const StateGraph::Layer& layer : _controller->Graph().layers) {
            _layers.emplace_back(layer);
        }
    }
    return _controller != nullptr;
}

std::optional<std::size_t> Animator::FindParameter(AnimatorParameter parameter, Type type) const {
    if (!_controller) {
        return std::nullopt;
    }
    const auto index = _controller->Graph().FindParameter(parameter.hash);
    return index && _controller->Graph().parameters[*index].type == type ? index : std::nullopt;
}

double Animator::Get(AnimatorParameter parameter, Type type) const {
    const auto index = FindParameter(parameter, type);
    if (!index) {
        return 0;
    }
    // The values stand in the same order as the graph's parameters, so one index serves both.
    // Until they are built, the initial value is the current one.
    return _parameters.empty() ? _controller->Graph().parameters[*index].initial
                               : _parameters[*index];
}

void Animator::Set(AnimatorParameter parameter, Type type, double value) {
    if (const auto index = FindParameter(parameter, type)) {
        // The index comes from the graph, and the list of values may still be empty. It has to be
        // filled before the write.
        Prepare();
        _parameters[*index] = value;
    }
}

void Animator::FindRenderers() {
    const std::vector<Renderer*> below = Owner().GetAllInTree<Renderer>(Search::IncludeInactive);
    _renderers.assign(below.begin(), below.end());
    _renderersKnown = true;
    if (!Owner().Parent()) {
        return;
    }
    // An actor's mesh parts hang beside its skeleton.
    for (SceneObject& sibling : Owner().Parent()->Children()) {
        auto* skin = sibling.Get<SkinnedMeshRenderer>();
        // Only a skin on the sibling itself is considered, and one bone within this object is
        // enough. Parts that hang on another skeleton are left out.
        if (skin && IsSkinnedTo(*skin, Owner())) {
            _renderers.push_back(skin);
        }
    }
}

bool Animator::NeedsPose() {
    if (_culling == Culling::AlwaysAnimate) {
        return true;
    }
    const auto isGone = [](const Ref<Renderer>& renderer) { return !renderer; };
    // An empty reference leads to a new search and an early return, so the visibility check below
    // can use each reference without testing it.
    if (!_renderersKnown || std::ranges::any_of(_renderers, isGone)) {
        FindRenderers();
        return true; // they may be about to be drawn for the first time
    }
    const auto isVisible = [](const Ref<Renderer>& renderer) { return renderer->IsVisible(); };
    // With no renderer to judge by, the pose is written. Otherwise one visible renderer is enough.
    return _renderers.empty() || std::ranges::any_of(_renderers, isVisible);
}

void Animator::WritePose() {
    _blender.PrefetchTargets();
    for (const LayerPlayback& layer : _layers) {
        for (const LayerPlayback::Playing& playing : layer.Blend()) {
            // A state without a clip still runs and keeps its time, but adds nothing to the pose.
            if (const auto& clip = _controller->ClipOf(*playing.state)) {
                _blender.Add(Owner(), *clip, playing.playhead.Phase(), playing.weight,
                             layer.Layer().mask);
            }
        }
        // The weights work at two levels: each clip is added with its share within the layer, and
        // the layer is then closed with its own weight. Write comes once, after the last layer.
        _blender.EndLayer(layer.Layer().weight);
    }
    _blender.Write();
}

} // namespace Vesk
