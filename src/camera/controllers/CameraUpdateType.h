#pragma once

#include "platform/base/EnumNames.h"

namespace Vesk {

// The phase of the frame in which a controller moves its camera.
enum class CameraUpdateType { EveryFrame, AfterFrame, FixedStep };

VESK_ENUM_NAMES(CameraUpdateType, EveryFrame, AfterFrame, FixedStep)

} // namespace Vesk
