#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

// The base of controls and layouts: components that drive widgets and draw nothing themselves.
class UIWidgetContainer : public Component {};

} // namespace Vesk
