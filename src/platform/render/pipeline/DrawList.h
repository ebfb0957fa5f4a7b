#pragma once

#include "platform/render/pipeline/Painter.h"

namespace Vesk {

// A renderer as one camera draws it.
struct DrawObject {
    Renderer* renderer;
    Bounds bounds;
    Geometry geometry;
    ObjectLighting lighting;
    float distance = 0; // ahead of the camera
};

// The draws of one view, put in order. What they point at must stay put until they are drawn.
class DrawList {
public:
    void Clear();
    bool IsEmpty() const { return _entries.empty(); }

    // Adds the object with each of its materials.
    void Add(const DrawObject& object);
    // The same, but the parts that the deferred path draws first go to that list.
    void Add(const DrawObject& object, DrawList& deferred);
    // Only with those that cast shadows.
    void AddShadowCaster(const DrawObject& object);
    // Adds its opaque parts once more, in a projector's material.
    void AddProjected(const DrawObject& object, Material& material, const Matrix4& projector);

    void Sort();
    // Draws what is left of the queues up to that one.
    void DrawThrough(int lastQueue, Painter& painter);
    void DrawRest(Painter& painter);

private:
    struct Entry {
        int queue;
        int sortingOrder;
        std::uint64_t material; // 0 where distance decides
        float distance;
        std::uint64_t sequence;
        int item;

        auto operator<=>(const Entry&) const = default;
    };

    template <typename Visit>
    static void ForEachPart(const DrawObject& object, Visit visit);
    void Add(const DrawObject& object, const DrawItem& item);

    std::vector<DrawItem> _items;
    std::vector<Entry> _entries;
    std::size_t _drawn = 0;
};

// Whether any of the renderer's materials would draw into a shadow map, or is lit.
bool HasShadowCastingMaterial(const Renderer& renderer);
bool HasLitMaterial(const Renderer& renderer);
// Whether the deferred path draws it in its first pass: opaque, and lit in every pass.
bool IsDeferrable(const Material* material);

} // namespace Vesk
