#pragma once

#include "platform/render/gpu/GpuObject.h"
#include "platform/render/gpu/ShaderPrelude.h"
#include "platform/render/materials/ShaderDefinition.h"

#include <cstdint>
#include <span>

namespace Vesk {

class Material;

// Which of a shader's many programs a draw needs.
struct ProgramVariant {
    enum Feature : unsigned {
        kSkinned = 1 << 0,
        kFog = 1 << 1,
        kShadows = 1 << 2,
        kSoftShadows = 1 << 3,
        kPixelLights = 1 << 4,
        kVertexLights = 1 << 5,
        kLightmap = 1 << 6,
        kBlended = 1 << 7,
        kShadowCaster = 1 << 8,
        kDeferred = 1 << 9, // a lit pass that leaves the local lights to the deferred path
    };

    unsigned pass = 0;
    unsigned features = 0;
    unsigned switches = 0;

    std::uint64_t Key() const {
        return std::uint64_t{pass} << 48 | std::uint64_t{features} << 32 | switches;
    }
};

// One linked variant of a shader. It remembers its uniforms' values and sends only changes.
class Program {
public:
    // These throw the compiler's first complaint.
    Program(const ShaderDefinition& definition, const ProgramVariant& variant);
    static void CheckSyntax(const ShaderDefinition& definition);

    bool Exists() const { return _program.Exists(); }

    // Makes it current with the material's values. The target cannot be read while it is drawn to,
    // so a property that names it gets its default.
    void Use(const Material& material, const Texture* target);
    // The texture unit of the property, or -1 where the program samples none for it.
    int UnitOf(PropertyId id) const;

    void SetModel(const Matrix4& model);
    void SetProjector(const Matrix4& projector);
    void SetLights(bool sunlit, std::span<const LightUniforms> lights);
    void SetLightmap(Vector4 tiling, float bias);
    void SetLayer(int layer);

private:
    struct Binding {
        const ShaderProperty* property;
        int location;
        int tilingLocation;
        int unit;
    };

    void Link(const ShaderDefinition& definition, const ProgramVariant& variant);
    void FindUniforms(const ShaderDefinition& definition);
    int Locate(const std::string& name);
    static void Send(const Binding& binding, const Material& material);

    GpuObject _program{GpuObject::Kind::Program};
    std::vector<Binding> _bindings;
    int _modelLocation = -1;
    int _projectorLocation = -1;
    int _sunShareLocation = -1;
    int _lightCountLocation = -1;
    int _lightsLocation = -1;
    int _lightmapTilingLocation = -1;
    int _lightmapBiasLocation = -1;
    int _layerLocation = -1;

    // Uniforms start as zero.
    std::uint64_t _materialStamp = 0;
    Matrix4 _model{0};
    bool _sunlit = false;
    int _layer = 0;
    std::vector<LightUniforms> _lights;
};

} // namespace Vesk
