/*
 * Collects the parts of a view's objects, puts them in drawing order and passes them to a Painter,
 * joining neighbouring parts of a static batch into one call. Each part is kept as a draw item and
 * a small sortable entry that refers to it by index, so sorting moves only the entries. The order
 * of use is Clear, the Add methods, Sort, then DrawThrough or DrawRest, which share a position and
 * go on where the last call stopped.
 */
#include "platform/render/pipeline/DrawList.h"

#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"

#include <algorithm>
#include <climits>

namespace Vesk {
namespace {

// A fading object loses its shadow half way.
constexpr float kLeastCastingAlpha = 0.5f;

// Null for a missing material as well as for one without a shader, so callers need a single test.
const ShaderDefinition* DefinitionOf(const Material* material) {
    return material && material->GetShader() ? &material->GetShader()->Definition() : nullptr;
}

bool CastsShadows(const Material* material) {
    const ShaderDefinition* definition = DefinitionOf(material);
    if (!definition || !definition->castsShadows) {
        return false;
    }
    // An alpha of exactly 0.5 still casts. A fading material's shader must name its fade colour,
    // as it is read here without a test.
    return !material->IsFading() ||
           material->GetColor(*definition->fadeColor).a >= kLeastCastingAlpha;
}

// Parts without a material are still drawn, in the fallback shader, and take their place among the
// opaque ones.
int QueueOf(const Material* material) {
    return material ? material->Queue() : RenderQueue::kOpaque;
}

bool IsBatched(const DrawItem& item) {
    return !item.geometry->subMeshes.empty();
}

// Whether one call can draw both: neighbours in a static batch that look alike.
bool Continues(const DrawItem& first, const DrawItem& next) {
    // A range that starts at 300 with 60 indices is continued by one that starts at 360. Lighting
    // is compared by address first and by value only if that differs, so objects with equal lights
    // can still join.
    return IsBatched(first) && next.geometry->mesh == first.geometry->mesh &&
           next.range.first == first.range.first + first.range.count &&
           next.material == first.material && next.projector == first.projector &&
           (next.lighting == first.lighting ||
            (next.lighting && first.lighting && *next.lighting == *first.lighting));
}

} // namespace

bool HasShadowCastingMaterial(const Renderer& renderer) {
    return std::ranges::any_of(renderer.SharedMaterials(),
                               [](const auto& material) { return CastsShadows(material.get()); });
}

bool HasLitMaterial(const Renderer& renderer) {
    for (const auto& material : renderer.SharedMaterials()) {
        const ShaderDefinition* definition = DefinitionOf(material.get());
        if (definition && std::ranges::any_of(definition->passes, &ShaderPass::lit)) {
            return true;
        }
    }
    return false;
}

bool IsDeferrable(const Material* material) {
    const ShaderDefinition* definition = DefinitionOf(material);
    const auto opaqueAndLit = [](const ShaderPass& pass) {
        return pass.lit && pass.state.blend == BlendMode::Off &&
               pass.state.depthTest == DepthTest::Visible && pass.state.depthWrite;
    };
    // Fading is ruled out because the painter blends a fading material even where its pass says
    // Off. A part without a material is not deferrable and stays with the forward draws.
    return definition && QueueOf(material) <= RenderQueue::kLastOpaque && !material->IsFading() &&
           std::ranges::all_of(definition->passes, opaqueAndLit);
}

void DrawList::Clear() {
    _items.clear();
    _entries.clear();
    _drawn = 0;
}

template <typename Visit>
void DrawList::ForEachPart(const DrawObject& object, Visit visit) {
    const int subMeshCount = SubMeshCount(object.geometry);
    if (subMeshCount == 0) {
        return;
    }
    int slot = 0;
    for (const auto& material : object.renderer->SharedMaterials()) {
        // Materials beyond the last sub-mesh draw that sub-mesh again: two sub-meshes with four
        // materials give 0, 1, 1, 1. With fewer materials than sub-meshes, the remaining
        // sub-meshes are not visited.
        visit(SubMeshRange(object.geometry, std::min(slot++, subMeshCount - 1)), material.get());
    }
}

void DrawList::Add(const DrawObject& object) {
    ForEachPart(object, [&](Mesh::Range range, Material* material) {
        Add(object, {&object.geometry, range, material, &object.lighting});
    });
}

void DrawList::Add(const DrawObject& object, DrawList& deferred) {
    ForEachPart(object, [&](Mesh::Range range, Material* material) {
        DrawList& list = IsDeferrable(material) ? deferred : *this;
        list.Add(object, {&object.geometry, range, material, &object.lighting});
    });
}

void DrawList::AddShadowCaster(const DrawObject& object) {
    ForEachPart(object, [&](Mesh::Range range, Material* material) {
        if (CastsShadows(material)) {
            // Without lighting, so the painter sends no lights for it.
            Add(object, {&object.geometry, range, material});
        }
    });
}

void DrawList::AddProjected(const DrawObject& object, Material& material,
                            const Matrix4& projector) {
    ForEachPart(object, [&](Mesh::Range range, const Material* own) {
        // The part's own material only decides whether it takes part; the item is queued and
        // sorted by the projector's material.
        if (QueueOf(own) <= RenderQueue::kLastOpaque) {
            Add(object, {&object.geometry, range, &material, nullptr, &projector});
        }
    });
}

void DrawList::Add(const DrawObject& object, const DrawItem& item) {
    // Set up for transparent parts: the negated distance sorts far before near, as -10 comes
    // before -3. The serial number settles equal distances, and the item's index, taken before the
    // push below, settles the rest.
    Entry entry{.queue = QueueOf(item.material),
                .sortingOrder = object.renderer->SortingOrder(),
                .distance = -object.distance,
                .sequence = object.renderer->Serial(),
                .item = static_cast<int>(_items.size())};
    if (entry.queue <= RenderQueue::kLastOpaque) {
        // By material to spare changes of state, then near to far to spare hidden fragments.
        entry.material = item.material ? item.material->Serial() : 0;
        // Equal for all batched parts, so that within a material their place in the mesh decides
        // and neighbours end up side by side for Continues. Infinity puts them after the
        // material's other parts.
        entry.distance = IsBatched(item) ? Math::kInfinity : object.distance;
        entry.sequence = IsBatched(item) ? item.range.first : entry.sequence;
    }
    _items.push_back(item);
    _entries.push_back(entry);
}

void DrawList::Sort() {
    // Entries compare by their fields as declared: queue, sorting order, material, distance,
    // sequence, item. No two share an item, so std::sort, though not stable, has no ties to
    // shuffle.
    std::sort(_entries.begin(), _entries.end());
}

// Expects sorted entries, since it stops at the first one of a later queue. An entry is drawn once
// until Clear, so a caller can draw the opaque queues, do something else, and then go on.
void DrawList::DrawThrough(int lastQueue, Painter& painter) {
    while (_drawn < _entries.size() && _entries[_drawn].queue <= lastQueue) {
        // A copy, because its range grows as neighbours join; the next one is then compared with
        // the end of the grown range.
        DrawItem item = _items[_entries[_drawn++].item];
        while (_drawn < _entries.size() && Continues(item, _items[_entries[_drawn].item])) {
            item.range.count += _items[_entries[_drawn++].item].range.count;
        }
        painter.Draw(item);
    }
}

void DrawList::DrawRest(Painter& painter) {
    DrawThrough(INT_MAX, painter);
}

} // namespace Vesk
