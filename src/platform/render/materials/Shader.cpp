/*
 * Loads shaders from files and compiles their programs when they are first needed. ImportShader
 * turns a file into a definition, Find and Require fetch the result by name through the catalog,
 * and ProgramFor keeps one program for each variant key.
 */
#include "platform/render/materials/Shader.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/Importer.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/render/gpu/Gpu.h"
#include "platform/render/gpu/Program.h"

namespace Vesk {
namespace {

constexpr std::string_view kFolder = "Shaders/";
constexpr std::string_view kSuffix = ".shader";

// One source serves both stages; the VERTEX macro picks the part.
constexpr std::string_view kFallbackCode = R"(
void main() {
#ifdef VERTEX
    PlaceVertex();
#else
    fragColor = vec4(1.0, 0.0, 1.0, 1.0);
#endif
})";

std::shared_ptr<Shader> ImportShader(ImportContext& context) {
    auto shader = std::make_shared<Shader>(
        ShaderDefinition::Parse(context.Bytes(), context.FileName(), context.Resolver()));
    // The syntax check needs an open GPU; without one the shader still loads, unchecked.
    if (Gpu::IsOpen()) {
        Program::CheckSyntax(shader->Definition());
    }
    std::string_view name = context.FileName();
    // The name starts after the last "Shaders/" and loses the suffix: "Shaders/Lit.shader" becomes
    // "Lit". A file outside such a folder gets no name here.
    if (const std::size_t folder = name.rfind(kFolder); folder != std::string_view::npos) {
        name.remove_suffix(kSuffix.size());
        shader->SetName(name.substr(folder + kFolder.size()));
    }
    return shader;
}

const Importer<Shader> kImporter(kSuffix, ImportShader);

} // namespace

Shader::Shader(ShaderDefinition definition) : _definition(std::move(definition)) {}

// Defined here because the header only declares Program, and destroying the map needs the whole
// type.
Shader::~Shader() = default;

std::string Shader::PathOf(std::string_view name) {
    return fmt::format("{}{}", kFolder, name);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    // The cast gives null for an asset that is not a shader.
    return std::dynamic_pointer_cast<Shader>(AssetCatalog::Logged(
        [&] { return AssetCatalog::Instance().Resolve(PathOf(name), typeid(Shader)); }));
}

std::shared_ptr<Shader> Shader::Require(std::string_view name) {
    std::shared_ptr<Shader> shader = Find(name);
    if (!shader) {
        throw Error("the shader \"{}\" is missing", name);
    }
    return shader;
}

const std::shared_ptr<Shader>& Shader::Fallback() {
    static const auto shader =
        std::make_shared<Shader>(ShaderDefinition{.code = std::string(kFallbackCode)});
    return shader;
}

Program* Shader::ProgramFor(const ProgramVariant& variant) {
    if (!_isSupported) {
        return nullptr;
    }
    // Makes an empty slot for a new key. A program that no longer exists is compiled again into
    // its slot, which destroys the old object, so callers should not keep the pointer.
    std::unique_ptr<Program>& program = _programs[variant.Key()];
    if (program && program->Exists()) {
        return program.get();
    }
    try {
        program = std::make_unique<Program>(_definition, variant);
        return program.get();
    } catch (const Error& error) {
        Log::Error("shader \"{}\": {}", Name(), error.what());
        // One failed variant turns off the whole shader, including variants that did compile.
        // Later calls return early, so the error is logged once.
        _isSupported = false;
        return nullptr;
    }
}

} // namespace Vesk
