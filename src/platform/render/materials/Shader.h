#pragma once

#include "platform/base/Asset.h"
#include "platform/render/materials/ShaderDefinition.h"

#include <cstdint>
#include <unordered_map>

namespace Vesk {

class Program;
struct ProgramVariant;

// How materials are drawn: properties, passes, and a program for each variant that gets used.
class Shader final : public Asset {
public:
    explicit Shader(ShaderDefinition definition);
    ~Shader() override;

    // The asset path of the shader of that name: "Shaders/NAME".
    static std::string PathOf(std::string_view name);
    // In the loaded bundles, then the built-in resources. None for an unknown name.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // For the shaders that come with the engine: throws when it is missing.
    static std::shared_ptr<Shader> Require(std::string_view name);
    // Plain magenta, for whatever has no working shader.
    static const std::shared_ptr<Shader>& Fallback();

    const ShaderDefinition& Definition() const { return _definition; }
    bool HasProperty(PropertyId id) const { return _definition.FindProperty(id) != nullptr; }

    // False once a variant has failed to compile.
    bool IsSupported() const { return _isSupported; }

    // For the renderer. Compiles at first use; none, after one error line, when that fails.
    Program* ProgramFor(const ProgramVariant& variant);

private:
    ShaderDefinition _definition;
    std::unordered_map<std::uint64_t, std::unique_ptr<Program>> _programs;
    bool _isSupported = true;
};

} // namespace Vesk
