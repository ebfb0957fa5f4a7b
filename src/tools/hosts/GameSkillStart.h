#pragma once

#include "host/Game.h"

namespace Vesk {

// The skill editor's host. Its scripts get "SkillEditManager", but no Lua classes, no pools, no
// display presets and no news of loaded levels. Beside another host it does nothing.
class GameSkillStart : public Game {
public:
    static void Describe(Fields<GameSkillStart>& fields);

    void ReStartGame();

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    bool OnQuitRequest() override;
};

} // namespace Vesk
