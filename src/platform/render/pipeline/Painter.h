#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/gpu/Program.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/Renderer.h"

namespace Vesk {

class Shader;

// The light that reaches one object.
struct ObjectLighting {
    unsigned features = 0; // of ProgramVariant, for its lit passes
    bool sunlit = false;
    int layer = 0; // for the lights of the deferred path
    int lightCount = 0;
    std::array<LightUniforms, kMaxLightsPerObject> lights;
    Texture* lightmap = nullptr;
    Vector4 lightmapTiling{};

    bool operator==(const ObjectLighting&) const = default;
};

// One range of a mesh in one material.
struct DrawItem {
    const Geometry* geometry;
    Mesh::Range range;
    Material* material; // none draws in the fallback shader
    const ObjectLighting* lighting = nullptr;
    const Matrix4* projector = nullptr;
};

// The numbering of a geometry's own sub-meshes.
int SubMeshCount(const Geometry& geometry);
Mesh::Range SubMeshRange(const Geometry& geometry, int subMesh);

// Turns draw items into the driver's calls. No game code runs between Begin and the last draw.
class Painter {
public:
    Painter();
    ~Painter();

    // Starts on the whole target, or on an area of it. `features` may hold kFog.
    void Begin(RenderTexture& target, const ViewUniforms& view);
    void Begin(RenderTexture& target, PixelRect area, const ViewUniforms& view, unsigned features);
    // The same for the bound shadow map, or for whatever framebuffer is bound. With kDeferred,
    // lit passes leave out the local lights and fill the deferred path's surfaces as well.
    void BeginShadows(int size, const ViewUniforms& view);
    void BeginOnBound(PixelRect area, const ViewUniforms& view, unsigned features);

    void Draw(const DrawItem& item);
    // Every sub-mesh, without lights.
    void DrawPlain(const Geometry& geometry, Material& material);
    // For skies and image effects.
    void DrawOverViewport(Material& material, const Matrix4& model = Math::kIdentityMatrix);

    // Hands the driver what was drawn whenever that many triangles have gathered since it was
    // last handed; 0 leaves it to the driver.
    void HandOverEvery(int triangles);
    // Hands the driver everything drawn so far.
    void HandOver();

    RenderStatistics statistics;

private:
    void SetView(PixelRect area, ViewUniforms view, unsigned features);
    bool DrawPasses(const DrawItem& item, Shader& shader, const Material& material);
    RenderState StateFor(const DrawItem& item, const ShaderPass& pass,
                         const Material& material) const;
    unsigned FeaturesFor(const DrawItem& item, const ShaderPass& pass, BlendMode blend) const;
    bool SamplesNearest(const DrawItem& item, const Material& material) const;
    void Submit(const DrawItem& item, Program& program);
    void SendBones(std::span<const Matrix4> bones);
    void HandOverIfDue(int triangles);

    // The program that is current, with its material's values.
    struct Selection {
        const Shader* shader = nullptr;
        std::uint64_t variant = 0;
        std::uint64_t materialStamp = 0;

        bool operator==(const Selection&) const = default;
    };

    GpuObject _viewBuffer{GpuObject::Kind::Buffer};
    GpuObject _bonesBuffer{GpuObject::Kind::Buffer};
    Mesh _coveringTriangle;
    std::unique_ptr<Material> _noMaterial;

    const Texture* _target = nullptr;
    Matrix4 _worldToPixels{1}; // of the view's area, from the bottom left
    unsigned _viewFeatures = 0;
    Selection _selection;
    Program* _program = nullptr;
    const Matrix4* _sentBones = nullptr;
    int _handOverEvery = 0;
    int _trianglesHeld = 0;
};

} // namespace Vesk
