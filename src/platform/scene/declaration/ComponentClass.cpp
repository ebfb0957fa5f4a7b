/*
 * Keeps the run-time registry of component classes, by name and by type, and answers from it what
 * a class derives from, declares and can create. Each class enters itself on construction. Bases,
 * declarations and sets of kinds are looked up or built only on request, when the classes they
 * depend on have been entered.
 */
#include "platform/scene/declaration/ComponentClass.h"

#include "platform/base/Error.h"

#include <map>
#include <unordered_map>

namespace Vesk {
namespace {

struct Registry {
    // The keys only view the characters of Traits::name, which must therefore stay alive. The
    // ordering makes CreatableNames() come out sorted.
    std::map<std::string_view, const ComponentClass*> byName;
    std::unordered_map<const std::type_info*, const ComponentClass*> byType;
};

// Constructed at the first call, so that a class registered during static initialisation finds it
// ready whichever source file runs first.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

constexpr std::size_t kKindBits = 64;

} // namespace

// The bit follows from the number of classes registered before: the first class gets bit 0, the
// 64th bit 63, and the 65th shares bit 0 again. A clear bit thus proves absence, while a set bit
// does not prove presence.
ComponentClass::ComponentClass(const Traits& traits)
    : _traits(traits), _kindBit(std::uint64_t{1} << (TheRegistry().byName.size() % kKindBits)) {
    // A duplicate name throws before byType is touched, so the class that came first stays
    // registered.
    if (!TheRegistry().byName.emplace(traits.name, this).second) {
        throw Error("two component classes are named {}", traits.name);
    }
    TheRegistry().byType.emplace(traits.type, this);
}

ComponentClass::~ComponentClass() = default;

const ComponentClass* ComponentClass::Find(std::string_view name) {
    constexpr std::string_view kNamespace = "Vesk.";
    if (name.starts_with(kNamespace)) {
        name.remove_prefix(kNamespace.size());
    }
    const auto found = TheRegistry().byName.find(name);
    return found != TheRegistry().byName.end() ? found->second : nullptr;
}

const ComponentClass& ComponentClass::Of(const std::type_info& type) {
    const auto found = TheRegistry().byType.find(&type);
    if (found == TheRegistry().byType.end()) {
        throw Error("{} is not declared with VESK_COMPONENT", TypeName(type));
    }
    return *found->second;
}

std::vector<std::string_view> ComponentClass::CreatableNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, type] : TheRegistry().byName) {
        if (type->CanCreate()) {
            names.push_back(name);
        }
    }
    return names;
}

const ComponentClass* ComponentClass::Base() const {
    // A base other than Component must be registered too, or Of() throws instead of ending the
    // chain.
    return *_traits.base == typeid(Component) ? nullptr : &Of(*_traits.base);
}

bool ComponentClass::IsA(const ComponentClass& other) const {
    return this == &other || (Base() != nullptr && Base()->IsA(other));
}

std::uint64_t ComponentClass::KindBit(const std::type_info& type) {
    const auto found = TheRegistry().byType.find(&type);
    return found != TheRegistry().byType.end() ? found->second->_kindBit : ~std::uint64_t{0};
}

std::uint64_t ComponentClass::Kinds(const Component& instance) const {
    const auto& classes = TheRegistry().byName;
    // The registry only grows, so its size tells whether the cached bits are current. The result
    // is kept for the whole class: an instance of a subclass passed here would leave its extra
    // bits in the cache.
    if (_kindsOutOf != classes.size()) {
        _kinds = 0;
        for (const auto& [name, type] : classes) {
            if (type->_traits.holds(instance)) {
                _kinds |= type->_kindBit;
            }
        }
        _kindsOutOf = classes.size();
    }
    return _kinds;
}

const Declaration& ComponentClass::Declared() const {
    if (!_declaration) {
        // Starting from a copy of the base's declaration lets describe() add to it or replace
        // inherited names. The recursion builds the ancestors first.
        _declaration =
            std::make_unique<Declaration>(Base() != nullptr ? Base()->Declared() : Declaration());
        _traits.describe(*_declaration);
    }
    return *_declaration;
}

std::unique_ptr<Component> ComponentClass::Create() const {
    if (!CanCreate()) {
        throw Error("{} is only a base class", Name());
    }
    return std::unique_ptr<Component>(_traits.create());
}

} // namespace Vesk
