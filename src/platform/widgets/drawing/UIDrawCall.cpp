/*
 * Turns a run of widgets into one mesh with a material of its own, or holds the place of a
 * widget's model. Assign and AssignModel choose the role and set _changed when there is work,
 * which UpdateMesh or UpdateModel uses up; Place then sets the renderer's pose, material and
 * clipping. Geometry goes from the widgets into a packed copy and from there into the mesh, so
 * that a move rewrites positions alone. UpdateMesh has to run before the first Place, which hands
 * the mesh to a new renderer.
 */
#include "platform/widgets/drawing/UIDrawCall.h"

#include "platform/render/materials/Material.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/core/UIWidget.h"

#include <algorithm>
#include <bit>
#include <ranges>

namespace Vesk {
namespace {

SceneObject& DrawCallHolder() {
    static Ref<SceneObject> holder;
    if (!holder) {
        holder = &SceneObject::Create("UI Draw Calls");
        holder->KeepAcrossLevels();
    }
    return *holder;
}

using Quad = std::span<const UIVertex, 4>;

// The mesh grows to the widgets' size exactly, so that it holds no more than they were admitted
// for.
template <typename T>
void ResizeExactly(std::vector<T>& array, std::size_t size) {
    if (size > array.capacity()) {
        array.reserve(size);
    }
    array.resize(size);
}

auto QuadsOf(const UIGeometry& geometry) {
    return std::views::iota(std::size_t{0}, geometry.size() / 4) |
           std::views::transform(
               [&geometry](std::size_t quad) { return Quad(geometry.data() + quad * 4, 4); });
}

// Stricter than ==, which takes 0 and -0 as equal: a corner rebuilt from stored edges must give
// back exactly the bits it had.
bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Bottom left, top left, top right, bottom right, as every rectangle is filled.
bool IsUpright(Quad quad) {
    // Corner 0 supplies left and bottom and corner 2 right and top, so these four matches let
    // corners 1 and 3 be rebuilt from them.
    return SameBits(quad[0].position.x, quad[1].position.x) &&
           SameBits(quad[1].position.y, quad[2].position.y) &&
           SameBits(quad[2].position.x, quad[3].position.x) &&
           SameBits(quad[3].position.y, quad[0].position.y);
}

// Far below what the driver's filter can tell apart, in units and in texels.
constexpr float kTexelTolerance = 1.0F / 1024;

bool IsWhole(float value) {
    return Math::IsNearlyWhole(value, kTexelTolerance);
}

bool IsNear(float value, float wanted) {
    return Math::IsWithin(value, wanted, kTexelTolerance);
}

// Bottom left, top left, top right and bottom right still upright, spanning as many whole units
// as their texture coordinates span texels.
bool MapsTexelsOntoUnits(const Vector3* corner, Vector2 uvFrom, Vector2 uvTo, Vector2 texels) {
    const bool upright = corner[0].x == corner[1].x && corner[1].y == corner[2].y &&
                         corner[2].x == corner[3].x && corner[3].y == corner[0].y;
    const Vector2 size = Vector2(corner[2]) - Vector2(corner[0]);
    // A quad 32 units wide whose u runs from 0 to 0.25 on a texture 128 texels wide spans 32
    // texels and passes. The absolute values below let mirrored quads pass too.
    const Vector2 spanned = (uvTo - uvFrom) * texels;
    return upright && IsWhole(corner[0].x) && IsWhole(corner[0].y) &&
           IsNear(std::abs(size.x), std::abs(spanned.x)) &&
           IsNear(std::abs(size.y), std::abs(spanned.y));
}

// Each corner goes through the same product as any other vertex, so that it lands on the same bits.
Vector3 Place(const glm::mat3& toPanel, float x, float y) {
    return toPanel * Vector3(x, y, 1);
}

// Turns each quad's four stored edges into corners: 0, 0, 10, 5 becomes (0, 0), (0, 5), (10, 5),
// (10, 0) before the matrix. The result points past the last corner, where the next widget's
// begin.
Vector3* PlaceRectangles(const glm::mat3& toPanel, const float* edges, std::size_t count,
                         Vector3* out) {
    for (std::size_t quad = 0; quad < count; ++quad, edges += 4) {
        const float left = edges[0];
        const float bottom = edges[1];
        const float right = edges[2];
        const float top = edges[3];
        *out++ = Place(toPanel, left, bottom);
        *out++ = Place(toPanel, left, top);
        *out++ = Place(toPanel, right, top);
        *out++ = Place(toPanel, right, bottom);
    }
    return out;
}

Vector3* PlacePoints(const glm::mat3& toPanel, const float* points, std::size_t count,
                     Vector3* out) {
    for (std::size_t vertex = 0; vertex < count; ++vertex, points += 2) {
        *out++ = Place(toPanel, points[0], points[1]);
    }
    return out;
}

} // namespace

void UIDrawCall::Assign(std::span<UIWidget* const> widgets) {
    if (_showsModel) {
        Clear();
    }
    // The first widget's surface speaks for the whole run, which therefore must not be empty.
    // Dropping the material makes UpdateMaterial build one for the new surface.
    if (const UISurface& surface = widgets.front()->_batch.surface; surface != _surface) {
        _surface = surface;
        _material = nullptr;
    }
    if (!std::ranges::equal(widgets, _widgets)) {
        _changed = true;
        _copyStale = true;
    }
    _widgets.assign(widgets.begin(), widgets.end());
    for (UIWidget* widget : widgets) {
        widget->_batch.drawCall = this;
        _changed |= widget->_batch.outdated;
    }
}

void UIDrawCall::AssignModel(UIWidget& widget) {
    // Has to come first, as it resets _showsModel and would undo the lines below.
    Clear();
    _showsModel = true;
    _modelWidget = &widget;
    _changed = true;
    widget._batch.drawCall = this;
}

// Makes the call a spare one: the renderer and mesh objects stay for reuse, the one disabled and
// the other released. With the widget list emptied, the next Assign finds a difference and sets
// _changed.
void UIDrawCall::Clear() {
    _widgets.clear();
    _copyStale = true;
    _paintStale = true;
    _surface = {};
    _material = nullptr;
    _showsModel = false;
    mUIParticleData.reset();
    // A spare call holds nothing of what the scripts have let go of.
    if (_mesh) {
        _mesh->Release();
    }
    _copied = {};
    _copiedShapes = {};
    if (_renderer) {
        _renderer->SetEnabled(false);
        _renderer->SetSharedMaterial(nullptr);
    }
}

void UIDrawCall::DestroyObject() {
    if (_renderer) {
        _renderer->Owner().DestroyNow();
    }
}

MeshRenderer& UIDrawCall::GetRenderer() {
    if (!_renderer) {
        _renderer = &SceneObject::Create("Draw Call", &DrawCallHolder()).Add<MeshRenderer>();
        _renderer->SetMesh(_mesh);
        _renderer->SetCastShadows(false);
        _renderer->SetReceiveShadows(false);
        // A fresh renderer has neither material nor pose, so forgetting both makes Place supply
        // them even if the panel has not moved.
        _material = nullptr;
        _panelPoseVersion.reset();
    }
    return *_renderer;
}

bool UIDrawCall::NeedsCopy() const {
    return _copyStale || std::ranges::any_of(_widgets, [](const UIWidget* widget) {
               return widget->_batch.refilled;
           });
}

std::size_t UIDrawCall::MeshBytesPerVertex() {
    // Six indices for the four corners of a quad.
    constexpr std::size_t kIndicesPerQuad = 6;
    constexpr std::size_t kVerticesPerQuad = 4;
    // Rounds a vertex's share up: six 2-byte indices take 12 bytes, and (12 + 3) / 4 gives 3; with
    // 4-byte indices it is (24 + 3) / 4 = 6.
    const std::size_t indexBytes =
        (sizeof(Mesh::Index) * kIndicesPerQuad + kVerticesPerQuad - 1) / kVerticesPerQuad;
    return sizeof(Vector3) + sizeof(Vector2) + sizeof(Color) + indexBytes;
}

void UIDrawCall::CopyGeometry() {
    _copied.clear();
    _copiedShapes.clear();
    _shapes.clear();
    _copyStarts.clear();
    for (UIWidget* widget : _widgets) {
        widget->_batch.refilled = false;
        _copyStarts.push_back(_copied.size());
        for (const UIVertex& vertex : widget->Geometry()) {
            _copied.push_back({vertex.uv, vertex.color});
        }
        CopyShape(widget->Geometry());
    }
    // The closing entry lets CopyOf find the last widget's end: widgets of 4 and 8 vertices give
    // 0, 4, 12.
    _copyStarts.push_back(_copied.size());
    _copyStale = false;
    _paintStale = true;
}

void UIDrawCall::CopyShape(const UIGeometry& geometry) {
    // Counted in floats, as the two forms differ in size: one rectangle takes 4, the same corners
    // as points take 8. An empty geometry counts as by edges and adds nothing.
    const auto start = static_cast<std::uint32_t>(_copiedShapes.size());
    const bool byEdges =
        geometry.size() % 4 == 0 && std::ranges::all_of(QuadsOf(geometry), IsUpright);
    _shapes.push_back({start, byEdges});
    if (byEdges) {
        for (const auto quad : QuadsOf(geometry)) {
            _copiedShapes.insert(_copiedShapes.end(), {quad[0].position.x, quad[0].position.y,
                                                       quad[2].position.x, quad[2].position.y});
        }
        return;
    }
    for (const UIVertex& vertex : geometry) {
        _copiedShapes.insert(_copiedShapes.end(), {vertex.position.x, vertex.position.y});
    }
}

std::span<const UIDrawCall::Paint> UIDrawCall::CopyOf(std::size_t widget) const {
    return std::span(_copied).subspan(_copyStarts[widget],
                                      _copyStarts[widget + 1] - _copyStarts[widget]);
}

bool UIDrawCall::NeedsPaint() const {
    if (_paintStale || _paintedAlphas.size() != _widgets.size()) {
        return true;
    }
    for (std::size_t i = 0; i < _widgets.size(); ++i) {
        if (_widgets[i]->_batch.alpha != _paintedAlphas[i]) {
            return true;
        }
    }
    return false;
}

void UIDrawCall::UpdateMesh() {
    // For a model the test stops before the exchange, so the mark is left for UpdateModel.
    if (_showsModel || !std::exchange(_changed, false)) {
        return;
    }
    if (!_mesh) {
        _mesh = std::make_shared<Mesh>();
        _paintStale = true;
    }
    // The copy comes first: WritePositions reads its starts and shapes, and a new copy marks the
    // paint as stale.
    if (NeedsCopy()) {
        CopyGeometry();
    }
    WritePositions();
    if (NeedsPaint()) {
        WritePaint();
    }
    _mesh->SetQuadIndices(static_cast<int>(_copied.size() / 4));
}

void UIDrawCall::WritePositions() {
    std::vector<Vector3>& positions = _mesh->EditPositions();
    ResizeExactly(positions, _copied.size());
    Vector3* position = positions.data();
    // A dynamic font's texture coordinates count texels.
    _texelsOnUnits = true;
    // Glyph coordinates from 40 to 52 already span 12 texels, so they are scaled by 1; other
    // coordinates are fractions of the texture's size.
    const Vector2 texels = _surface.isGlyphs ? Vector2(1) : _surface.TextureSize();
    for (std::size_t i = 0; i < _widgets.size(); ++i) {
        UIWidget::Batching& state = _widgets[i]->_batch;
        state.outdated = false;
        const glm::mat3 toPanel = state.toPanel;
        const float* shape = _copiedShapes.data() + _shapes[i].start;
        const std::size_t vertexCount = _copyStarts[i + 1] - _copyStarts[i];
        Vector3* placed = position;
        if (_shapes[i].byEdges) {
            position = PlaceRectangles(toPanel, shape, vertexCount / 4, position);
        } else {
            position = PlacePoints(toPanel, shape, vertexCount, position);
        }
        // One widget that fails settles it for the whole call, and later ones are not tested.
        // Testing byEdges first also ensures full quads for PutsTexelsOnUnits.
        _texelsOnUnits =
            _texelsOnUnits && _shapes[i].byEdges && PutsTexelsOnUnits(i, placed, texels);
    }
}

bool UIDrawCall::PutsTexelsOnUnits(std::size_t widget, const Vector3* placed,
                                   Vector2 texels) const {
    const std::span<const Paint> paint = CopyOf(widget);
    for (std::size_t quad = 0; quad < paint.size(); quad += 4) {
        if (!MapsTexelsOntoUnits(placed + quad, paint[quad].uv, paint[quad + 2].uv, texels)) {
            return false;
        }
    }
    return true;
}

void UIDrawCall::WritePaint() {
    const auto start = [count = _copied.size()](auto& array) {
        ResizeExactly(array, count);
        return array.begin();
    };
    auto uv = start(_mesh->EditUvs());
    auto color = start(_mesh->EditColors());
    _paintedAlphas.clear();
    for (std::size_t i = 0; i < _widgets.size(); ++i) {
        const float alpha = _widgets[i]->_batch.alpha;
        _paintedAlphas.push_back(alpha);
        // Turns bytes into fractions and applies the widget's alpha in one product: an alpha byte
        // of 128 at alpha 0.5 gives 128 * 0.5 / 255, about 0.25.
        const Color scale = Color{1, 1, 1, alpha} / 255;
        // Neighbours mostly share a colour, which is then converted once.
        ColorBytes bytes{};
        // Zero bytes match a zero tint, so the pair is valid from the start. It must not outlive
        // the widget, because the tint includes that widget's alpha.
        Color tint{0, 0, 0, 0};
        for (const Paint& vertex : CopyOf(i)) {
            if (std::bit_cast<std::uint32_t>(vertex.color) != std::bit_cast<std::uint32_t>(bytes)) {
                bytes = vertex.color;
                tint = Color::FromVector(Vector4(bytes[0], bytes[1], bytes[2], bytes[3])) * scale;
            }
            *uv++ = vertex.uv;
            *color++ = tint;
        }
    }
    _paintStale = false;
}

void UIDrawCall::UpdateModel() {
    if (!_showsModel || !std::exchange(_changed, false) || !_modelWidget) {
        return;
    }
    _modelWidget->_batch.outdated = false;
    // Kept in a local until the model is awake: the constructor activates it, and if that leads to
    // Clear, the result must be dropped.
    UIParticleData data(*_modelWidget);
    data.RebuildMaterials();
    // Waking the model may have hidden the panel.
    if (_showsModel) {
        mUIParticleData = std::move(data);
    }
}

void UIDrawCall::Place(const SceneObject& panel, const UIClipping& clipping, int sortingOrder) {
    if (_showsModel) {
        return;
    }
    MeshRenderer& renderer = GetRenderer();
    renderer.SetEnabled(true);
    renderer.SetSortingOrder(sortingOrder);
    // An empty version differs from any number, so a new renderer is placed at once; after that,
    // the pose is written only when it has changed.
    if (std::exchange(_panelPoseVersion, panel.PoseVersion()) != panel.PoseVersion()) {
        renderer.Owner().SetLocalPosition(panel.Position());
        renderer.Owner().SetLocalRotation(panel.Rotation());
        renderer.Owner().SetLocalScale(panel.WorldScale());
    }
    UpdateMaterial(clipping);
}

void UIDrawCall::UpdateMaterial(const UIClipping& clipping) {
    const std::uint64_t stamp = _surface.material ? _surface.material->Stamp() : 0;
    // The exchange stands first so that the stamp is stored even when the material is missing. A
    // new material carries no clipping yet, so the remembered one is forgotten and applied again.
    if (std::exchange(_sourceStamp, stamp) != stamp || !_material) {
        _material = _surface.MakeMaterial();
        _renderer->SetSharedMaterial(_material);
        _clipping.reset();
    }
    if (_clipping != clipping) {
        _clipping = clipping;
        clipping.ApplyTo(*_material);
    }
    _material->SetTexelsOnUnits(_texelsOnUnits);
}

// Has to follow Place, which may have made a new material that does not have the queue yet.
void UIDrawCall::SetRenderQueue(int queue) {
    _queue = queue;
    if (mUIParticleData) {
        mUIParticleData->SetRenderQueue(queue);
    } else if (_material) {
        _material->SetQueue(queue);
    }
}

void UIDrawCall::SetLayer(int layer) {
    _layer = layer;
    if (_renderer) {
        _renderer->Owner().SetLayer(layer);
    }
}

} // namespace Vesk
