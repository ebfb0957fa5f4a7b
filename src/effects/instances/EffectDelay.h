#pragma once

#include "effects/instances/EffectContent.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Vesk {

class LuaEffect;

// Starts one group of an effect later than the effect itself.
class EffectDelay final : public Component {
public:
    static void Describe(Fields<EffectDelay>& fields);

    void InitMember(LuaEffect& owner);
    // The group starts again once its time has come.
    void Play() { m_bStarted = false; }
    void Stop();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    float m_fDelay = 0;

    Ref<LuaEffect> m_pEffect;
    std::optional<EffectContent> _content;
    bool m_bStarted = false;
};

} // namespace Vesk
