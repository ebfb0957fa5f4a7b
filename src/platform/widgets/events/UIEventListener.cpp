/*
 * Registers the component and fetches or adds it, so repeated On calls share handlers.
 */
#include "platform/widgets/events/UIEventListener.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(UIEventListener, Component);

UIEventListener& UIEventListener::On(SceneObject& object) {
    return object.GetOrAdd<UIEventListener>();
}

} // namespace Vesk
