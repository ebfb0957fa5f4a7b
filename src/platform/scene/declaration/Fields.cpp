/*
 * Converts a message's value to a number, giving 0 for kinds that are not numeric; MessageAsNumber
 * takes a float as it is, fraction included, and leaves the rest to MessageAsInteger.
 */
#include "platform/scene/declaration/Fields.h"

#include "platform/math/Scalar.h"

namespace Vesk {

float MessageAsNumber(const Message& message) {
    const auto* number = std::get_if<float>(&message);
    return number != nullptr ? *number : static_cast<float>(MessageAsInteger(message));
}

int MessageAsInteger(const Message& message) {
    if (const auto* number = std::get_if<float>(&message)) {
        return Math::ToInt(*number);
    }
    if (const auto* truth = std::get_if<bool>(&message)) {
        return *truth ? 1 : 0;
    }
    const auto* integer = std::get_if<int>(&message);
    return integer != nullptr ? *integer : 0;
}

} // namespace Vesk
