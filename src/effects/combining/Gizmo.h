#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

// Marks its object for authoring tools. In a running game it does nothing.
class Gizmo final : public Component {};

} // namespace Vesk
