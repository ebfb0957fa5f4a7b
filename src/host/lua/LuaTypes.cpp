#include "host/lua/LuaTypes.h"

#include <memory>
#include <vector>

namespace Vesk {
namespace {

// Boxed, because a running function may register others.
constinit std::vector<std::unique_ptr<HostFunction::Body>> bodies;

} // namespace

int HostFunction::Call(std::uintptr_t number, ILuaState& lua) {
    if (number >= bodies.size()) {
        throw Error("no such host function");
    }
    return (*bodies[number])(lua);
}

std::uintptr_t HostFunction::Register(const Body& body) {
    bodies.push_back(std::make_unique<Body>(body));
    return bodies.size() - 1;
}

} // namespace Vesk
