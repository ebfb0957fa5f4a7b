#pragma once

#include "platform/widgets/core/UIGeometry.h"
#include "platform/widgets/core/UISurface.h"
#include "platform/widgets/drawing/UIClipping.h"
#include "platform/widgets/drawing/UIParticleData.h"

#include <optional>
#include <span>
#include <vector>

namespace Vesk {

class Mesh;
class MeshRenderer;

// One step of a panel's drawing order: either a run of widgets in one mesh, or the place of a
// widget's 3D object. The mesh is in the panel's space, so scrolling uploads nothing.
class UIDrawCall {
public:
    int RenderQueue() const { return _queue; }
    int Layer() const { return _layer; }
    // None for the place of a model.
    const Mesh* GetMesh() const { return ShowsModel() ? nullptr : _mesh.get(); }
    UIParticleData* ParticleData() { return mUIParticleData ? &*mUIParticleData : nullptr; }
    // Whether each of its quads lays its texels one to one on whole units of the panel.
    bool HasTexelsOnUnits() const { return _texelsOnUnits; }

    // What a widget's vertex takes in the mesh of its draw call: its position, texture
    // coordinates and colour, and its share of the indices.
    static std::size_t MeshBytesPerVertex();

private:
    friend class UIBatcher;
    friend class UIPanel;

    // Keeps its mesh if these are the widgets that it had, and none of them has changed.
    void Assign(std::span<UIWidget* const> widgets);
    void AssignModel(UIWidget& widget);
    void Clear();
    void DestroyObject();
    bool ShowsModel() const { return _showsModel; }
    void MarkAsChanged() { _changed = true; }

    void UpdateMesh();
    void UpdateModel();
    void Place(const SceneObject& panel, const UIClipping& clipping, int sortingOrder);
    void SetRenderQueue(int queue);
    void SetLayer(int layer);

    MeshRenderer& GetRenderer();
    void UpdateMaterial(const UIClipping& clipping);

    // Whether the copy of the widgets' geometry is older than they are.
    bool NeedsCopy() const;
    void CopyGeometry();
    void CopyShape(const UIGeometry& geometry);
    // Whether the mesh's texture coordinates and colours are older than the copy and the alphas.
    bool NeedsPaint() const;
    void WritePositions();
    // Whether the widget's quads, as placed, lay each texel of a texture of that size on one
    // whole unit of the panel.
    bool PutsTexelsOnUnits(std::size_t widget, const Vector3* placed, Vector2 texels) const;
    void WritePaint();
    // What a vertex keeps of its widget's geometry besides its position.
    struct Paint {
        Vector2 uv;
        ColorBytes color;
    };
    std::span<const Paint> CopyOf(std::size_t widget) const;

    // Where a widget's positions lie in the copy: four edges a quad when all of its quads are
    // upright rectangles, as nearly all are, and else two numbers a vertex.
    struct Shape {
        std::uint32_t start = 0;
        bool byEdges = false;
    };

    std::vector<UIWidget*> _widgets; // only compared, once any of them has left the panel
    // The widgets' geometry, one after another, with its positions apart, and where each widget's
    // vertices begin, with the end last. A crowd of widgets that all move rebuilds its mesh in
    // every frame: these walks through memory cost less than visiting each widget's own array,
    // and only the positions are written again while the rest stays the same. A rectangle's four
    // corners are kept as its four edges, which halves what each move reads.
    std::vector<Paint> _copied;
    std::vector<float> _copiedShapes;
    std::vector<Shape> _shapes;
    std::vector<std::size_t> _copyStarts;
    bool _copyStale = true;
    std::vector<float> _paintedAlphas; // of each widget, in the mesh's colours
    bool _paintStale = true;
    bool _texelsOnUnits = false; // for all of the widgets
    UISurface _surface;
    bool _changed = false;
    int _queue = 0;
    int _layer = 0;

    // Its object is outside the panel's tree, where walks over that tree do not meet it.
    Ref<MeshRenderer> _renderer;
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material; // its own, for its queue and clipping
    std::uint64_t _sourceStamp = 0;      // of the material that it was copied from
    std::optional<UIClipping> _clipping;
    std::optional<std::uint32_t> _panelPoseVersion;

    bool _showsModel = false;
    Ref<UIWidget> _modelWidget;
    std::optional<UIParticleData> mUIParticleData;
};

} // namespace Vesk
