/*
 * Holds the small components that an effect's parts carry: a link to the owning BindBody, a
 * follower that copies a bone's pose, and a steady spin.
 */
#include "effects/timing/EffectParts.h"

#include "effects/timing/BindBody.h"
#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(TEffectBase, Component);
VESK_COMPONENT(EffectBind, Component);
VESK_COMPONENT(EffectRotate, Component);

void TEffectBase::Describe(Fields<TEffectBase>& fields) {
    fields.Add("body", &TEffectBase::body);
}

void EffectBind::Describe(Fields<EffectBind>& fields) {
    fields.Add("ts", &EffectBind::ts);
    fields.Add("boneName", &EffectBind::boneName);
    fields.Add("refpos", &EffectBind::refpos);
    fields.Add("refrot", &EffectBind::refrot);
    fields.Add("bOnlyBindPos", &EffectBind::bOnlyBindPos);
}

// Runs after the frame's updates, so that it copies where the bone has ended up.
void EffectBind::OnAfterFrame() {
    if (!ts) {
        return;
    }
    Owner().SetPosition(ts->Position() + refpos);
    if (!bOnlyBindPos) {
        // The angles are added axis by axis, not combined as rotations.
        Owner().SetEuler(ts->Euler() + refrot);
    }
}

void EffectRotate::Describe(Fields<EffectRotate>& fields) {
    fields.Add("SpeedX", &EffectRotate::SpeedX);
    fields.Add("SpeedY", &EffectRotate::SpeedY);
    fields.Add("SpeedZ", &EffectRotate::SpeedZ);
}

void EffectRotate::OnFrame() {
    const Vector3 turn = Vector3(SpeedX, SpeedY, SpeedZ) * Clock::UnscaledDelta();
    // Multiplying on the right turns about the object's own axes. A SpeedY of 90 over a delta of
    // 0.02 adds 1.8.
    Owner().SetLocalRotation(Owner().LocalRotation() * Math::FromEuler(turn));
}

} // namespace Vesk
