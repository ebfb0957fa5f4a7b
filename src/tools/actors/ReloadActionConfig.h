#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

// For tuning skills in a running game: holds a time scale, reloads the actions and plays one.
class ReloadActionConfig : public Component {
public:
    static void Describe(Fields<ReloadActionConfig>& fields);

    void Reload();
    void PlayAction();

protected:
    void OnFrame() override;

private:
    float timeScale = 1;
    int actionID = 102;
};

} // namespace Vesk
