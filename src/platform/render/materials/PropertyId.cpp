/*
 * Keeps each property name once, so that comparing two ids compares only pointers.
 */
#include "platform/render/materials/PropertyId.h"

#include <set>

namespace Vesk {

PropertyId::PropertyId(std::string_view name) {
    // A set never moves its strings, so the pointers last; std::less<> finds a view without
    // building a string.
    static std::set<std::string, std::less<>> names;
    const auto found = names.find(name);
    _name = found == names.end() ? &*names.emplace(name).first : &*found;
}

PropertyId PropertyId::MainColor() {
    static const PropertyId id("_Color");
    return id;
}

PropertyId PropertyId::MainTexture() {
    static const PropertyId id("_MainTex");
    return id;
}

} // namespace Vesk
