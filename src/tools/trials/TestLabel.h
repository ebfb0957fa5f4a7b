#pragma once

#include "hud/numbers/HurtEffectType.h"
#include "platform/scene/Component.h"
#include "platform/widgets/events/PointerListener.h"

#include <memory>

namespace Vesk {

class UIFont;

// Tries out floating numbers: one button, or a click, plays one; another reloads their curves.
class TestLabel : public Component, public PointerListener {
public:
    static void Describe(Fields<TestLabel>& fields);

    void OnClick() override { PlayNumber(); }

protected:
    void OnStart() override;
    void OnGui() override;

private:
    static void ResetCurves();
    void PlayNumber();

    HurtEffectType eType = HurtEffectType::Normal;
    std::shared_ptr<UIFont> font;
    Ref<SceneObject> _uiRoot;
};

} // namespace Vesk
