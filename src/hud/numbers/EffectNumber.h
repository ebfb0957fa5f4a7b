#pragma once

#include "hud/numbers/HurtEffectType.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>

namespace Vesk {

class Template;
class UILabel;
class VUIEffectNumCurve;

// One floating number. After its delay it is placed beside its target, once, and then moves, grows
// and fades along the shared curves of its kind. It stays on its pooled label between uses.
class EffectNumber : public Component {
public:
    using PfnOnEnd = std::function<void(UILabel*)>;

    // The curve set on the template's root serves every number from its next step on. Without one,
    // the next number makes a default set.
    static void InstallCurves(std::shared_ptr<Template> source);

    // Drops a running number without its end callback. Returns false, and does nothing, without a
    // target or while the screen is switched off.
    bool DoEffect(const SceneObject* target, UILabel& label, std::string_view szText,
                  HurtEffectType eType, float fDelay);

    // Without one, the label's object is destroyed at the end.
    PfnOnEnd pfnEnd;

protected:
    void OnAfterFrame() override;

private:
    bool Place();
    void FollowCurves(float time);
    void End();

    inline static Ref<VUIEffectNumCurve> effectCurve;
    inline static std::shared_ptr<Template> _curveSource; // keeps an installed set loaded

    Ref<UILabel> _lbl; // none while idle
    HurtEffectType _type = HurtEffectType::Normal;
    float _startTime = 0;
    float _delay = 0;
    float _duration = 0;
    Vector3 _targetPos{0};
    bool _bInLeft = true;
    bool IsActive = false; // it has been placed
    Vector2 _start{0};
};

} // namespace Vesk
