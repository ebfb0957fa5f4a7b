/*
 * Keeps the throwing out of line, so that Ref.h need not include Error.h.
 */
#include "platform/base/Ref.h"

#include "platform/base/Error.h"

namespace Vesk {

void ThrowMissing(const std::type_info& type) {
    throw Error("the {} is missing or has been destroyed", TypeName(type));
}

} // namespace Vesk
