/*
 * Declares the frame-counting component to the scene, with Component as its base.
 */
#include "support/FrameCounter.h"

#include "platform/scene/Declare.h"

namespace Vesk::Benchmarks {

VESK_COMPONENT(FrameCounter, Component);

} // namespace Vesk::Benchmarks
