#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

// On a game camera's template: makes its type Fixed at the start.
class GameCameraVisible : public Component {
public:
    // A new object "guibk": an empty widget of that size with a collider, which catches the
    // pointer.
    static SceneObject& makeBkground(int height, int width);

protected:
    void OnStart() override;
};

} // namespace Vesk
