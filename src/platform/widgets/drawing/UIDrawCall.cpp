#include "platform/widgets/drawing/UIDrawCall.h"

#include "platform/render/materials/Material.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/core/UIWidget.h"

#include <algorithm>
#include <bit>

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

} // namespace

void UIDrawCall::Assign(std::span<UIWidget* const> widgets) {
    if (_showsModel) {
        Clear();
    }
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
    Clear();
    _showsModel = true;
    _modelWidget = &widget;
    _changed = true;
    widget._batch.drawCall = this;
}

void UIDrawCall::Clear() {
    _widgets.clear();
    _copyStale = true;
    _paintStale = true;
    _surface = {};
    _material = nullptr;
    _showsModel = false;
    mUIParticleData.reset();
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

void UIDrawCall::CopyGeometry() {
    _copied.clear();
    _copiedPositions.clear();
    _copyStarts.clear();
    for (UIWidget* widget : _widgets) {
        widget->_batch.refilled = false;
        _copyStarts.push_back(_copied.size());
        _copied.insert(_copied.end(), widget->Geometry().begin(), widget->Geometry().end());
    }
    _copyStarts.push_back(_copied.size());
    for (const UIVertex& vertex : _copied) {
        _copiedPositions.push_back(vertex.position);
    }
    _copyStale = false;
    _paintStale = true;
}

std::span<const UIVertex> UIDrawCall::CopyOf(std::size_t widget) const {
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
    if (_showsModel || !std::exchange(_changed, false)) {
        return;
    }
    if (!_mesh) {
        _mesh = std::make_shared<Mesh>();
        _paintStale = true;
    }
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
    positions.resize(_copied.size());
    auto position = positions.begin();
    for (std::size_t i = 0; i < _widgets.size(); ++i) {
        UIWidget::Batching& state = _widgets[i]->_batch;
        state.outdated = false;
        const glm::mat3 toPanel = state.toPanel;
        for (std::size_t v = _copyStarts[i]; v < _copyStarts[i + 1]; ++v) {
            *position++ = toPanel * Vector3(_copiedPositions[v], 1);
        }
    }
}

void UIDrawCall::WritePaint() {
    const auto start = [count = _copied.size()](auto& array) {
        array.resize(count);
        return array.begin();
    };
    auto uv = start(_mesh->EditUvs());
    auto color = start(_mesh->EditColors());
    _paintedAlphas.clear();
    for (std::size_t i = 0; i < _widgets.size(); ++i) {
        const float alpha = _widgets[i]->_batch.alpha;
        _paintedAlphas.push_back(alpha);
        const Color scale = Color{1, 1, 1, alpha} / 255;
        // Neighbours mostly share a colour, which is then converted once.
        ColorBytes bytes{};
        Color tint{0, 0, 0, 0};
        for (const UIVertex& vertex : CopyOf(i)) {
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
    if (std::exchange(_panelPoseVersion, panel.PoseVersion()) != panel.PoseVersion()) {
        renderer.Owner().SetLocalPosition(panel.Position());
        renderer.Owner().SetLocalRotation(panel.Rotation());
        renderer.Owner().SetLocalScale(panel.WorldScale());
    }
    UpdateMaterial(clipping);
}

void UIDrawCall::UpdateMaterial(const UIClipping& clipping) {
    const std::uint64_t stamp = _surface.material ? _surface.material->Stamp() : 0;
    if (std::exchange(_sourceStamp, stamp) != stamp || !_material) {
        _material = _surface.MakeMaterial();
        _renderer->SetSharedMaterial(_material);
        _clipping.reset();
    }
    if (_clipping != clipping) {
        _clipping = clipping;
        clipping.ApplyTo(*_material);
    }
}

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
