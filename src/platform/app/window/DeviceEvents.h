#pragma once

union SDL_Event;

namespace Vesk {

// Hands a keyboard, mouse or touch event to the input snapshot, and ignores any other.
void PostDeviceEvent(const SDL_Event& event);

} // namespace Vesk
