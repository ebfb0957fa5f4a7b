/*
 * Switches its owner's whole tree off at the start and on again once delayTime has passed.
 */
#include "effects/timing/Delay.h"

#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

void SetTreeActive(SceneObject& root, bool active) {
    root.ForEachInTree([active](SceneObject& object) { object.SetActive(active); });
}

} // namespace

VESK_COMPONENT(Delay, Component);

void Delay::Describe(Fields<Delay>& fields) {
    fields.Add("delayTime", &Delay::delayTime);
    fields.Method("Show", &Delay::Show);
}

void Delay::OnStart() {
    SetTreeActive(Owner(), false);
    // Called by name, so the string must match the one added in Describe.
    CallLater("Show", delayTime);
}

void Delay::Show() {
    SetTreeActive(Owner(), true);
}

} // namespace Vesk
