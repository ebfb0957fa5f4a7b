/*
 * Gathers events as a clip and an index, then sends them in the order they were added and empties
 * the list.
 */
#include "platform/animation/clips/PassedEvents.h"

#include "platform/animation/clips/AnimationClip.h"
#include "platform/scene/SceneObject.h"

namespace Vesk {

void PassedEvents::Add(std::shared_ptr<const AnimationClip> clip, std::size_t index) {
    _entries.push_back({std::move(clip), index});
}

void PassedEvents::Send(const Component& player) {
    for (const Entry& entry : _entries) {
        // A handler may have destroyed the player, and then the remaining events are dropped.
        if (!player.IsAlive()) {
            break;
        }
        const ClipEvent& event = entry.clip->Events()[entry.index];
        // Looked up before the first Send, whose handler may move or destroy the player's object.
        const Ref<SceneObject> parent = player.Owner().Parent();
        player.Owner().Send(event.method, event.argument);
        if (parent) {
            parent->Send(event.method, event.argument);
        }
    }
    _entries.clear();
}

} // namespace Vesk
