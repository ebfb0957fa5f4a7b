#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/declaration/Declaration.h"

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

    bool CanCreate() const { return _traits.create != nullptr; }
    std::unique_ptr<Component> Create() const;

private:
    Traits _traits;
    // Built at first use, since a base may be registered after its subclass.
    mutable std::unique_ptr<Declaration> _declaration;
};

} // namespace Vesk
