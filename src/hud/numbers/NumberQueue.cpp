/*
 * Holds back floating numbers and starts the oldest whenever the interval has passed. A label goes
 * from the queue to the animation, or straight back to the pool if the animation refuses it.
 */
#include "hud/numbers/NumberQueue.h"

#include "hud/numbers/EffectNumber.h"
#include "platform/base/Clock.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/text/UILabel.h"
#include "ui/framework/VUIManager.h"

namespace Vesk {
namespace {

void Start(const EffectValueLable& number, const SceneObject* target) {
    UILabel* label = number.lbl.Get();
    // The label was destroyed while it waited; its turn is spent all the same.
    if (label == nullptr) {
        return;
    }
    auto& animation = label->Owner().GetOrAdd<EffectNumber>();
    if (animation.DoEffect(target, *label, number.value, number.e, number.fDalay)) {
        animation.pfnEnd = VUIManager::RecoverEffectLabel;
    } else {
        VUIManager::RecoverEffectLabel(label);
    }
}

} // namespace

void NumberQueue::Clear() {
    for (const EffectValueLable& number : _waiting) {
        VUIManager::RecoverEffectLabel(number.lbl.Get());
    }
    _waiting.clear();
}

void NumberQueue::Update(const Ref<SceneObject>& target) {
    if (_waiting.empty()) {
        // So a number added to an empty queue waits the full interval too.
        _waited = 0;
        return;
    }
    _waited += Clock::Delta();
    if (_waited < _interval) {
        return;
    }
    // The excess is dropped, so a long frame starts one number, not several.
    _waited = 0;
    const EffectValueLable number = std::move(_waiting.front());
    _waiting.erase(_waiting.begin());
    Start(number, target.Get());
}

} // namespace Vesk
