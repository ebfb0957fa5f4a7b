#pragma once

#include "world/triggers/PlayerTrigger.h"

#include <string>

namespace Vesk {

// A region with a display preset of its own. Leaving it always goes to the default preset.
class StoryTrigger : public PlayerTrigger {
public:
    static void Describe(Fields<StoryTrigger>& fields);

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPlayerEnter(Actor& player) override;
    void OnPlayerExit(Actor& player) override;

private:
    std::string effectName;
    float time = 2;
    float delay = 0;
};

} // namespace Vesk
