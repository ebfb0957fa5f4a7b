/*
 * Builds one linked GLSL program from a shader definition and a variant, then feeds it the values
 * of materials, objects and lights. The constructor compiles both stages from the same text, links
 * them, looks up the uniforms and assigns the texture units. After that, Use has to come before
 * the Set calls, because glUniform writes to whichever program is current and the setters do not
 * switch to this one. The remembered values mirror what the program holds, so a cached uniform
 * must be changed only through its setter.
 */
#include "platform/render/gpu/Program.h"

#include "platform/base/Error.h"
#include "platform/render/gpu/Gpu.h"
#include "platform/render/materials/Material.h"
#include "platform/render/textures/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

namespace Vesk {
namespace {

using Type = ShaderProperty::Type;

// In the order of the bits of ProgramVariant::Feature.
constexpr std::string_view kFeatureMacros[] = {
    "SKINNED",       "FOG",      "SHADOWS", "SOFT_SHADOWS",  "PIXEL_LIGHTS",
    "VERTEX_LIGHTS", "LIGHTMAP", "BLENDED", "SHADOW_CASTER", "DEFERRED"};
// In the order of ShaderProperty::Type.
constexpr std::string_view kUniformTypes[] = {"float", "vec4", "mat4", "sampler2D"};

// Bit n of the features selects entry n of kFeatureMacros: kFog | kPixelLights is 2 + 16 = 18,
// bits 1 and 4, and yields FOG and PIXEL_LIGHTS. The switches work the same way on the
// definition's own list. The variant's pass must be a valid index into the definition's passes.
std::string Macros(const ShaderDefinition& definition, const ProgramVariant& variant) {
    std::string text;
    const auto define = [&](std::string_view macro) { text += fmt::format("#define {}\n", macro); };
    for (std::size_t bit = 0; bit < std::size(kFeatureMacros); ++bit) {
        if (variant.features >> bit & 1) {
            define(kFeatureMacros[bit]);
        }
    }
    for (std::size_t bit = 0; bit < definition.switches.size(); ++bit) {
        if (variant.switches >> bit & 1) {
            define(definition.switches[bit].macro);
        }
    }
    std::ranges::for_each(definition.passes[variant.pass].macros, define);
    return text;
}

// Writes the uniforms that the shader's code may use without declaring them. A texture property
// named _Name also gets a vec4 _Name_Tiling, and FindUniforms looks it up by the same suffix.
std::string Declarations(const ShaderDefinition& definition) {
    std::string text;
    for (const ShaderProperty& property : definition.properties) {
        const std::string& name = property.id.Name();
        text +=
            fmt::format("uniform {} {};\n", kUniformTypes[static_cast<int>(property.type)], name);
        if (property.type == Type::Texture) {
            text += fmt::format("uniform vec4 {}_Tiling;\n", name);
        }
    }
    return text;
}

// Cuts the log at its first line break. The buffer starts zeroed, so an empty log gives an empty
// string. Passing the reader in lets shaders and programs share this.
std::string FirstComplaint(GLuint object, decltype(glGetShaderInfoLog) readLog) {
    std::array<char, 512> log{};
    readLog(object, log.size(), nullptr, log.data());
    return {log.data(), std::strcspn(log.data(), "\n")};
}

// One compiled stage of a program.
class Stage {
public:
    Stage(GLenum kind, const ShaderDefinition& definition, const ProgramVariant& variant) {
        const bool wrap = definition.isScreenEffect;
        // The order matters: #version has to be the first line, the macros must precede the
        // prelude whose conditionals test them, and the declarations follow the prelude because it
        // sets the default precision.
        const std::string source = fmt::format(
            "#version 300 es\n#define {}\n{}{}{}{}{}{}",
            kind == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", Macros(definition, variant),
            kShaderPrelude, Declarations(definition), wrap ? kScreenEffectHead : "",
            definition.code, wrap ? kScreenEffectTail : "");
        const char* text = source.c_str();
        _id = glCreateShader(kind);
        glShaderSource(_id, 1, &text, nullptr);
        glCompileShader(_id);
        GLint compiled = GL_FALSE;
        glGetShaderiv(_id, GL_COMPILE_STATUS, &compiled);
        if (!compiled) {
            const std::string complaint = FirstComplaint(_id, glGetShaderInfoLog);
            // The destructor does not run when a constructor throws, so the shader is deleted
            // here, after its log has been read.
            glDeleteShader(_id);
            throw Error("does not compile: {}", complaint);
        }
    }
    Stage(Stage&&) = delete;
    // A shader still attached to a program is only marked for deletion, so the stages may go out
    // of scope once Link is done.
    ~Stage() { glDeleteShader(_id); }

    GLuint Id() const { return _id; }

private:
    GLuint _id;
};

void BindBlock(GLuint program, const char* name, unsigned binding) {
    const GLuint block = glGetUniformBlockIndex(program, name);
    // Bones is declared only under SKINNED, so other programs have no such block to bind.
    if (block != GL_INVALID_INDEX) {
        glUniformBlockBinding(program, block, binding);
    }
}

} // namespace

Program::Program(const ShaderDefinition& definition, const ProgramVariant& variant) {
    Link(definition, variant);
    // FindUniforms sets sampler units with glUniform1i, which needs this program to be current
    // already.
    Gpu::UseProgram(_program.Id());
    FindUniforms(definition);
    _lights.reserve(kMaxLightsPerObject);
}

void Program::CheckSyntax(const ShaderDefinition& definition) {
    // An empty variant means pass 0 with no features or switches. The stages are compiled but not
    // linked.
    const Stage vertex(GL_VERTEX_SHADER, definition, {});
    const Stage fragment(GL_FRAGMENT_SHADER, definition, {});
}

void Program::Link(const ShaderDefinition& definition, const ProgramVariant& variant) {
    const Stage vertex(GL_VERTEX_SHADER, definition, variant);
    const Stage fragment(GL_FRAGMENT_SHADER, definition, variant);
    const GLuint id = _program.Id();
    glAttachShader(id, vertex.Id());
    glAttachShader(id, fragment.Id());
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        throw Error("does not link: {}", FirstComplaint(id, glGetProgramInfoLog));
    }
    BindBlock(id, "View", kViewBlockBinding);
    BindBlock(id, "Bones", kBonesBlockBinding);
}

void Program::FindUniforms(const ShaderDefinition& definition) {
    // A uniform that the linked program does not use gets location -1. glUniform calls ignore that
    // location, so most setters need no check.
    _modelLocation = Locate("u_model");
    _projectorLocation = Locate("u_projector");
    _sunShareLocation = Locate("u_sunShare");
    _lightCountLocation = Locate("u_lightCount");
    _lightsLocation = Locate("u_lights");
    _lightmapTilingLocation = Locate("u_lightmapTiling");
    _lightmapBiasLocation = Locate("u_lightmapBias");
    _layerLocation = Locate("u_layer");
    glUniform1i(Locate("u_lightmap"), Gpu::kLightmapUnit);
    glUniform1i(Locate("u_shadowMap"), Gpu::kShadowUnit);
    for (int surface = 0; surface < Gpu::kSurfaceCount; ++surface) {
        glUniform1i(Locate(fmt::format("u_surface[{}]", surface)), Gpu::kSurfaceUnit + surface);
    }

    // Units are handed out only to textures that the program uses: if the second of three is
    // unused, the others get 0 and 1.
    int nextUnit = 0;
    for (const ShaderProperty& property : definition.properties) {
        // The binding keeps a pointer to the property, so the definition must outlive this
        // program.
        Binding binding{&property, Locate(property.id.Name()), -1, -1};
        if (binding.location < 0) {
            continue;
        }
        if (property.type == Type::Texture) {
            binding.tilingLocation = Locate(property.id.Name() + "_Tiling");
            binding.unit = nextUnit++;
            glUniform1i(binding.location, binding.unit);
        }
        _bindings.push_back(binding);
    }
}

int Program::Locate(const std::string& name) {
    return glGetUniformLocation(_program.Id(), name.c_str());
}

void Program::Use(const Material& material, const Texture* target) {
    Gpu::UseProgram(_program.Id());
    // The stamp tells whether these are the values last sent. Textures are bound again regardless,
    // since texture units are shared by all programs.
    const bool changed = _materialStamp != material.Stamp();
    _materialStamp = material.Stamp();
    for (const Binding& binding : _bindings) {
        if (changed) {
            Send(binding, material);
        }
        if (binding.unit >= 0) {
            // A property for which the material has no texture falls back to its default as well.
            Texture* texture = material.GetTexture(binding.property->id).get();
            (texture && texture != target ? *texture : *binding.property->texture)
                .Bind(binding.unit);
        }
    }
}

int Program::UnitOf(PropertyId id) const {
    const auto binding = std::ranges::find_if(
        _bindings, [id](const Binding& candidate) { return candidate.property->id == id; });
    return binding == _bindings.end() ? -1 : binding->unit;
}

void Program::Send(const Binding& binding, const Material& material) {
    const PropertyId id = binding.property->id;
    switch (binding.property->type) {
    case Type::Float:
        glUniform1f(binding.location, material.GetFloat(id));
        break;
    case Type::Vector: {
        const Vector4 value = material.GetVector(id);
        glUniform4fv(binding.location, 1, &value.x);
        break;
    }
    case Type::Matrix: {
        const Matrix4 value = material.GetMatrix(id);
        // Sends 16 floats from the first element on, column by column, so no transposing is asked
        // for.
        glUniformMatrix4fv(binding.location, 1, GL_FALSE, &value[0].x);
        break;
    }
    case Type::Texture: {
        // Scale goes into xy and offset into zw, the layout that Tiled in the prelude expects.
        const Vector4 tiling(material.TextureScale(id), material.TextureOffset(id));
        glUniform4fv(binding.tilingLocation, 1, &tiling.x);
        break;
    }
    }
}

void Program::SetModel(const Matrix4& model) {
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): at worst a needless upload.
    if (_modelLocation >= 0 && std::memcmp(&model, &_model, sizeof model) != 0) {
        _model = model;
        glUniformMatrix4fv(_modelLocation, 1, GL_FALSE, &model[0].x);
    }
}

// Keeps no copy to compare with, unlike SetModel, so each call uploads.
void Program::SetProjector(const Matrix4& projector) {
    glUniformMatrix4fv(_projectorLocation, 1, GL_FALSE, &projector[0].x);
}

void Program::SetLights(bool sunlit, std::span<const LightUniforms> lights) {
    if (sunlit != _sunlit) {
        _sunlit = sunlit;
        glUniform1f(_sunShareLocation, sunlit ? 1 : 0);
    }
    // An empty list sends nothing and leaves the previous lights and count in the program.
    if (!lights.empty() && !std::ranges::equal(lights, _lights)) {
        // A light is three vectors, so two lights send 6 and the maximum of four fills all 12
        // entries of u_lights. Callers must not pass more than kMaxLightsPerObject.
        constexpr int kVectorsPerLight = sizeof(LightUniforms) / sizeof(Vector4);
        const int count = static_cast<int>(lights.size());
        _lights.assign(lights.begin(), lights.end());
        glUniform1i(_lightCountLocation, count);
        glUniform4fv(_lightsLocation, count * kVectorsPerLight, &lights[0].position.x);
    }
}

void Program::SetLayer(int layer) {
    if (_layerLocation >= 0 && layer != _layer) {
        _layer = layer;
        glUniform1i(_layerLocation, layer);
    }
}

void Program::SetLightmap(Vector4 tiling, float bias) {
    glUniform4fv(_lightmapTilingLocation, 1, &tiling.x);
    glUniform1f(_lightmapBiasLocation, bias);
}

} // namespace Vesk
