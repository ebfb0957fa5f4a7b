#pragma once

#include "hud/numbers/HurtEffectType.h"
#include "platform/base/Ref.h"

#include <string>
#include <vector>

namespace Vesk {

class SceneObject;
class UILabel;

// A floating number that waits for its turn. It owns its pooled label until then.
struct EffectValueLable {
    Ref<UILabel> lbl;
    HurtEffectType e;
    std::string value;
    float fDalay;
};

// Starts floating numbers one at a time, each a full interval after the last.
class NumberQueue {
public:
    explicit NumberQueue(float interval) : _interval(interval) {}

    std::size_t Size() const { return _waiting.size(); }
    void Add(EffectValueLable number) { _waiting.push_back(std::move(number)); }
    // Gives their labels back to the pool.
    void Clear();
    // Once a frame.
    void Update(const Ref<SceneObject>& target);

private:
    std::vector<EffectValueLable> _waiting;
    float _interval;
    float _waited = 0;
};

} // namespace Vesk
