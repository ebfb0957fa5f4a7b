/*
 * Reads one material property change from a script's arguments and writes it to the materials of
 * renderers. The constructor turns the kind and value into a variant once, and ApplyTo picks the
 * setter from the alternative it holds, so the script state is not needed afterwards.
 */
#include "world/entities/MaterialChange.h"

#include "camera/handles/LuaTexture2D.h"
#include "host/lua/LuaValue.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/render/textures/Texture2D.h"

namespace Vesk {
namespace {

constexpr int kPropertyIndex = 4;
constexpr int kKindIndex = 5;
constexpr int kValueIndex = 6;

// Scripts pass these numbers, so they must keep their values. 2 has no kind and ends in the
// default case of ReadValue.
enum class Kind { Integer = 0, Float = 1, Vector3 = 3, Vector4 = 4, Color = 5, Texture = 6 };

} // namespace

MaterialChange::MaterialChange(ILuaState& lua)
    : _property(lua.ToText(kPropertyIndex)), _value(ReadValue(lua)) {}

MaterialChange::Value MaterialChange::ReadValue(ILuaState& lua) {
    switch (lua.To<Kind>(kKindIndex)) {
    case Kind::Integer:
    case Kind::Float:
        // Scripts rely on this: a float is read as an integer too.
        return Vector4(static_cast<float>(lua.ToInteger(kValueIndex)), 0, 0, 0);
    case Kind::Vector3:
    case Kind::Vector4:
        return Vector4(lua.To<std::optional<Vector3>>(kValueIndex).value_or(Math::kZero), 0);
    case Kind::Color:
        // Anything but a table becomes four zeros, which are still written to the property, unlike
        // a missing texture handle, which leaves it alone.
        return lua.IsTable(kValueIndex) ? lua.To<Color>(kValueIndex).ToVector() : Vector4(0);
    case Kind::Texture:
        if (const auto* handle = lua.To<LuaTexture2D*>(kValueIndex)) {
            return std::shared_ptr<Texture>(handle->GetTexture());
        }
        return {};
    default:
        return {};
    }
}

void MaterialChange::ApplyTo(const Renderer& renderer) const {
    const PropertyId property(_property);
    for (const std::shared_ptr<Material>& material : renderer.SharedMaterials()) {
        // A renderer's list may hold null materials, and a material without the property is left
        // as it is.
        if (material == nullptr || !material->HasProperty(property)) {
            continue;
        }
        if (const auto* numbers = std::get_if<Vector4>(&_value)) {
            material->SetVector(property, *numbers);
        } else if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(&_value)) {
            material->SetTexture(property, *texture);
        }
    }
}

void MaterialChange::SetMeshArrProperty(std::span<Renderer* const> meshes) const {
    for (const Renderer* renderer : meshes) {
        ApplyTo(*renderer);
    }
}

} // namespace Vesk
