#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/declaration/Declaration.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Vesk {

// What the program knows of a component class at run time. VESK_COMPONENT makes one for each.
class ComponentClass {
public:
    struct Traits {
        std::string_view name;
        const std::type_info* type;
        const std::type_info* base;
        HookSet hooks;
        std::size_t size;       // of an object of the class
        Component* (*create)(); // none for an abstract class
        void (*describe)(Declaration& declaration);
        bool (*holds)(const Component& component); // whether it is one of the class
    };

    explicit ComponentClass(const Traits& traits);
    ComponentClass(const ComponentClass&) = delete;
    ~ComponentClass();

    // By "Lamp" or "Vesk.Lamp".
    static const ComponentClass* Find(std::string_view name);
    // Throws for a class that lacks its VESK_COMPONENT line.
    static const ComponentClass& Of(const std::type_info& type);
    static std::vector<std::string_view> CreatableNames();

    std::string_view Name() const { return _traits.name; }
    HookSet Hooks() const { return _traits.hooks; }
    std::size_t Size() const { return _traits.size; }
    // None when the base is Component itself.
    const ComponentClass* Base() const;
    bool IsA(const ComponentClass& other) const;
    const Declaration& Declared() const;

    // Classes share the bits of a number, so that the classes of an object's components fit in
    // one: what is not there is ruled out at once. The bit of the declared class of the type, or
    // all of them for a type with no class.
    static std::uint64_t KindBit(const std::type_info& type);
    std::uint64_t KindBit() const { return _kindBit; }
    // The bits of every declared class that a component of this class is one of, its bases
    // included; `instance` is one.
    std::uint64_t Kinds(const Component& instance) const;

    bool CanCreate() const { return _traits.create != nullptr; }
    std::unique_ptr<Component> Create() const;

private:
    Traits _traits;
    std::uint64_t _kindBit;
    // Built at first use, since a base may be registered after its subclass.
    mutable std::unique_ptr<Declaration> _declaration;
    // Worked out again when a module has brought more classes.
    mutable std::uint64_t _kinds = 0;
    mutable std::size_t _kindsOutOf = 0;
};

} // namespace Vesk
