#pragma once

#include "platform/math/Vector.h"
#include "platform/render/gpu/RenderState.h"
#include "platform/render/materials/PropertyId.h"

#include <memory>
#include <optional>
#include <vector>

namespace Vesk {

class AssetResolver;
class Texture;

// Lower queues draw first.
namespace RenderQueue {
inline constexpr int kOpaque = 2000;
inline constexpr int kLastOpaque = 2500; // the sky follows; later queues draw from far to near
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
} // namespace RenderQueue

struct ShaderProperty {
    enum class Type { Float, Vector, Matrix, Texture };

    PropertyId id;
    Type type;
    // The defaults. That of a matrix is the identity.
    Vector4 value{};
    std::shared_ptr<Texture> texture;
};

// A macro that is defined while any of the properties differs from its default.
struct ShaderSwitch {
    std::string macro;
    std::vector<PropertyId> properties;
};

struct ShaderPass {
    RenderState state;
    bool lit = false;
    bool fog = true;
    std::vector<std::string> macros;
};

// What a shader file says; docs/assets/rendering.md describes the format.
struct ShaderDefinition {
    static constexpr std::size_t kMaxSwitches = 16;

    // Throws an Error that names the place.
    static ShaderDefinition Parse(std::string_view text, std::string_view fileName,
                                  AssetResolver& resolver);

    const ShaderProperty* FindProperty(PropertyId id) const;

    int queue = RenderQueue::kOpaque;
    bool castsShadows = false;
    bool movesVertices = false;
    bool isScreenEffect = false;
    std::optional<PropertyId> fadeColor;
    std::vector<ShaderProperty> properties;
    std::vector<ShaderSwitch> switches;
    std::vector<ShaderPass> passes = {ShaderPass{}};
    std::string code;
};

} // namespace Vesk
