/*
 * Plays a display transition when a player enters and the way back to the default effect when the
 * player leaves, with the same time and delay both ways. The contact overrides log before
 * PlayerTrigger filters for players, so the log also shows contacts that cause no transition.
 */
#include "world/triggers/StoryTrigger.h"

#include "camera/display/DisplayManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(StoryTrigger, PlayerTrigger);

void StoryTrigger::Describe(Fields<StoryTrigger>& fields) {
    fields.Add("effectName", &StoryTrigger::effectName);
    fields.Add("time", &StoryTrigger::time);
    fields.Add("delay", &StoryTrigger::delay);
}

void StoryTrigger::OnTriggerEnter(Collider& other) {
    Log::Info("OnTriggerEnter:{}", Owner().Name());
    PlayerTrigger::OnTriggerEnter(other);
}

void StoryTrigger::OnTriggerExit(Collider& other) {
    Log::Info("OnTriggerExit:{}", Owner().Name());
    PlayerTrigger::OnTriggerExit(other);
}

void StoryTrigger::OnPlayerEnter(Actor& /*player*/) {
    Require(DisplayManager::Instance()).Transition(effectName, time, delay);
}

void StoryTrigger::OnPlayerExit(Actor& /*player*/) {
    DisplayManager& display = Require(DisplayManager::Instance());
    display.Transition(DisplayManager::kDefaultEffect, display.GetDefaultEffect(), time, delay);
}

} // namespace Vesk
