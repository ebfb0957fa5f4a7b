#pragma once

#include <memory>
#include <vector>

namespace Vesk {

class AnimationClip;
class Component;

// The clip events that playback has passed in this frame. They are sent once the pose is written,
// because their handlers may do anything, such as start another clip.
class PassedEvents {
public:
    void Add(std::shared_ptr<const AnimationClip> clip, std::size_t index);

    // To the player's object and to its parent, since an actor sits above its skeleton.
    void Send(const Component& player);

private:
    struct Entry {
        std::shared_ptr<const AnimationClip> clip;
        std::size_t index;
    };

    std::vector<Entry> _entries;
};

} // namespace Vesk
