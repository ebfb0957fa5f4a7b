/*
 * Hands messages to Game::LogWarn as an argument, keeping their braces literal.
 */
#include "host/helpers/QuietCall.h"

namespace Vesk::QuietCall {

void Warn(std::string_view message) {
    Game::LogWarn("{}", message);
}

} // namespace Vesk::QuietCall
