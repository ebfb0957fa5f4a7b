#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

// Removes its object, such as a piece of something shattered, after a while.
class DelayDestroyShatter final : public Component {
public:
    static void Describe(Fields<DelayDestroyShatter>& fields);

    float lifeTime = 3;

protected:
    void OnFrame() override;

private:
    float fl_Interval = 0;
};

} // namespace Vesk
