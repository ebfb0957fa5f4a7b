#pragma once

#include "platform/math/Vector.h"

#include <memory>
#include <span>
#include <string>
#include <variant>

namespace Vesk {

class ILuaState;
class Renderer;
class Texture;

// A value that a script gives to one property of materials.
class MaterialChange {
public:
    // Takes the property's name, the kind and the value from index 4 on. An unknown kind, or a
    // texture that is none, makes a change that sets nothing.
    explicit MaterialChange(ILuaState& lua);

    // For the shared materials that have the property, so all their other users show it too.
    void ApplyTo(const Renderer& renderer) const;
    void SetMeshArrProperty(std::span<Renderer* const> meshes) const;

private:
    using Value = std::variant<std::monostate, Vector4, std::shared_ptr<Texture>>;

    static Value ReadValue(ILuaState& lua);

    std::string _property;
    Value _value;
};

} // namespace Vesk
