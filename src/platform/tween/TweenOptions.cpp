/*
 * Fills tween options from the keys and values of a script's table. Set looks up the key in kKeys,
 * whose entries each hold a Write for one member, and Write chooses the assignment that suits the
 * member's type.
 */
#include "platform/tween/TweenOptions.h"

#include "platform/base/Text.h"

namespace Vesk {
namespace {

using Value = TweenOptions::Value;

template <typename T>
void Assign(T& member, const Value& value) {
    if (const T* given = std::get_if<T>(&value)) {
        member = *given;
    }
}

// A value holds a plain T and never an optional, so optional members need this overload to look
// for the type inside.
template <typename T>
void Assign(std::optional<T>& member, const Value& value) {
    if (const T* given = std::get_if<T>(&value)) {
        member = *given;
    }
}

// A script's table holds a number under every key that its reader does not know better.
template <typename T>
requires std::is_same_v<T, bool> || std::is_enum_v<T>
void AssignOrConvert(T& member, const Value& value) {
    Assign(member, value);
    if (const float* number = std::get_if<float>(&value)) {
        // A looptype of 2 becomes PingPong, and a 1 becomes true for a bool. Enum numbers are not
        // checked for range here.
        member = static_cast<T>(Math::ToInt(*number));
    }
}

template <auto Member>
void Write(TweenOptions& options, const Value& value) {
    // Holds only for bool and enum members, by the constraint on AssignOrConvert. The others take
    // nothing but their own type.
    if constexpr (requires { AssignOrConvert(options.*Member, value); }) {
        AssignOrConvert(options.*Member, value);
    } else {
        Assign(options.*Member, value);
    }
}

// A key may stand here twice if its members differ in type: under "position", a vector sets
// position and an object sets positionOf. Set therefore goes on after a match.
constexpr std::pair<std::string_view, void (*)(TweenOptions&, const Value&)> kKeys[] = {
    {"position", Write<&TweenOptions::position>},
    {"position", Write<&TweenOptions::positionOf>},
    {"rotation", Write<&TweenOptions::rotation>},
    {"scale", Write<&TweenOptions::scale>},
    {"x", Write<&TweenOptions::x>},
    {"y", Write<&TweenOptions::y>},
    {"z", Write<&TweenOptions::z>},
    {"alpha", Write<&TweenOptions::alpha>},
    {"amount", Write<&TweenOptions::amount>},
    {"from", Write<&TweenOptions::from>},
    {"to", Write<&TweenOptions::to>},
    {"path", Write<&TweenOptions::path>},
    {"movetopath", Write<&TweenOptions::moveToPath>},
    {"orienttopath", Write<&TweenOptions::orientToPath>},
    {"looktarget", Write<&TweenOptions::lookTarget>},
    {"islocal", Write<&TweenOptions::isLocal>},
    {"time", Write<&TweenOptions::time>},
    {"speed", Write<&TweenOptions::speed>},
    {"delay", Write<&TweenOptions::delay>},
    {"easetype", Write<&TweenOptions::ease>},
    {"looptype", Write<&TweenOptions::loop>},
    {"ignoretimescale", Write<&TweenOptions::ignoreTimeScale>},
};

} // namespace

void TweenOptions::Set(std::string_view key, const Value& value) {
    for (const auto& [name, write] : kKeys) {
        if (Text::EqualsIgnoringCase(name, key)) {
            write(*this, value);
        }
    }
}

// With only x given as 5, (1, 2, 3) becomes (5, 2, 3).
Vector3 TweenOptions::WithAxes(Vector3 vector) const {
    return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}

} // namespace Vesk
