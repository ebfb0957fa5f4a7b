#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

class ThirdPersonFixCamera;

// Marks an object that the main camera's ThirdPersonFixCamera frames together with the player.
class SpecialCamera : public Component {
public:
    static void Describe(Fields<SpecialCamera>& fields);

    void StartSpecialCamera();
    void StopSpecialCamera();

    float deltaX = 2;      // how far the camera stands behind the player
    float deltaY = 2;      // and above the line of sight
    float deltaY_Root = 2; // which runs this high above the player
    float cameraSmooth = 4;

private:
    Ref<ThirdPersonFixCamera> _camera;
};

} // namespace Vesk
