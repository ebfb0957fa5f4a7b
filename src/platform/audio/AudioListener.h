#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

// The ears, usually on the camera. With none, every sound is heard as if it had no position.
class AudioListener final : public Component {
public:
    // Of those that are running, the one enabled last.
    static AudioListener* Current();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Vesk
