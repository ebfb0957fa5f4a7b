#pragma once

#include "ui/framework/VUIRoot.h"

namespace Vesk {

// A panel root whose Hide takes it off the list of open panels, and never unloads it.
class VUIEaseOut : public VUIRoot {
public:
    void Hide() override;
};

} // namespace Vesk
