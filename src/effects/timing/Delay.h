#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

// Hides its object for a while when it first runs. Then it shows everything below it, even what
// was inactive before.
class Delay final : public Component {
public:
    static void Describe(Fields<Delay>& fields);

protected:
    void OnStart() override;

private:
    void Show();

    float delayTime = 1;
};

} // namespace Vesk
