/*
 * Registers a component that adds no behaviour of its own.
 */
#include "effects/combining/Gizmo.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(Gizmo, Component);

} // namespace Vesk
