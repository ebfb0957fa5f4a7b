#pragma once

namespace Vesk {

// A function of the Game table that calls the method on its first argument, with the others. It
// does nothing, and gives no object, when that argument is missing or of another kind.
template <typename Class, typename Result, typename... Parameters>
auto OnArgument(Result (Class::*method)(Parameters...)) {
    return [method](Class* object, Parameters... arguments) {
        return object != nullptr ? (object->*method)(arguments...) : Result();
    };
}

} // namespace Vesk
