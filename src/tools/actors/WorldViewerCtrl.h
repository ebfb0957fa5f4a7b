#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

// Walks its object's actor to clicked ground, and nudges the object with W, A, S and D.
class WorldViewerCtrl : public Component {
public:
    static void Describe(Fields<WorldViewerCtrl>& fields);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    // The nudge of one frame along x, and along z.
    float leftRight = 0.15f;
    float rightUp = 0.15f;
};

} // namespace Vesk
