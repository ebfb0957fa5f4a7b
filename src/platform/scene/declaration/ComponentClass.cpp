#include "platform/scene/declaration/ComponentClass.h"

#include "platform/base/Error.h"

#include <map>
#include <unordered_map>

namespace Vesk {
namespace {

struct Registry {
    std::map<std::string_view, const ComponentClass*> byName;
    std::unordered_map<const std::type_info*, const ComponentClass*> byType;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

ComponentClass::ComponentClass(const Traits& traits) : _traits(traits) {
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
    return *_traits.base == typeid(Component) ? nullptr : &Of(*_traits.base);
}

bool ComponentClass::IsA(const ComponentClass& other) const {
    return this == &other || (Base() != nullptr && Base()->IsA(other));
}

const Declaration& ComponentClass::Declared() const {
    if (!_declaration) {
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
