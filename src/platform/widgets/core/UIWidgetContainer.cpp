/*
 * Registers UIWidgetContainer as a Component and adds no behaviour to it.
 */
#include "platform/widgets/core/UIWidgetContainer.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(UIWidgetContainer, Component);

} // namespace Vesk
