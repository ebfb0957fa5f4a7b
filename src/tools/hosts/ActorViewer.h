#pragma once

#include "host/Game.h"

#include <optional>
#include <vector>

namespace Vesk {

// A host that only shows the actors that its scripts configure. It runs loose script files, and
// gives them "Game", "BundleManager" and "ResManager" but no frames. Like any host, it closes the
// core at its end only if it is the instance.
class ActorViewer : public Game {
public:
    using Names = std::vector<std::string>;

    static void Describe(Fields<ActorViewer>& fields);

    void ReloadActorConfig();
    // Removes its children, and has the scripts make every actor anew if it is set to load all.
    void LoadAll();
    void LoadOne(int id);
    // The scripts are asked until they have answered once.
    const std::optional<Names>& GetActorConfig();
    void UseActoryConfig(std::string_view name);

protected:
    void OnStart() override;
    void OnFrame() override {}
    bool OnQuitRequest() override { return true; }

private:
    bool bLoadAll = true;
    int createId = 0;
    std::optional<Names> _allConfig;
};

} // namespace Vesk
