#pragma once

#include "platform/physics/colliders/Collider.h"
#include "platform/scene/Layers.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <span>

namespace Vesk {

// The interface's boxes lie in the world too, but only rays may meet them.
constexpr LayerMask kContactLayers = ~MaskOf(HLayerMask::UI);

// The running colliders, in one tree of boxes for each layer. A collider that has changed is
// refitted once, when its layer is next asked about, so a moving interface costs a ground ray
// nothing.
class ColliderIndex {
public:
    static ColliderIndex& Instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void FollowLayer(Collider& collider);
    void MarkStale(Collider& collider);

    // The sound colliders that may be met. The list is good until the next question.
    std::span<Collider* const> Along(const Ray& ray, float distance, LayerMask mask);
    std::span<Collider* const> Around(const Bounds& bounds, LayerMask mask);

    // Null for a collider that is not running or not sound.
    const Shape* ShapeOf(Collider& collider);
    // Rises in the order of enabling, and is 0 while the collider is not running.
    static std::uint64_t SerialOf(const Collider& collider) { return collider._serial; }
    static bool HasMoved(const Collider& collider) { return collider._hasMoved; }

private:
    struct Layer {
        Layer();

        btDbvt tree;
        std::vector<Collider*> stale;
    };

    struct Gatherer : btDbvt::ICollide {
        using ICollide::Process;
        void Process(const btDbvtNode* leaf) override;

        std::vector<Collider*> found;
    };

    template <typename Walk>
    std::span<Collider* const> Gather(LayerMask mask, Walk walk);
    void Refresh(Layer& layer);
    static bool Refit(btDbvt& tree, Collider& collider);

    std::array<Layer, kLayerCount> _layers;
    // The layers that have ever had a collider.
    LayerMask _usedLayers = 0;
    std::uint64_t _lastSerial = 0;
    Gatherer _gatherer;
    btNodeStack _stack;
};

} // namespace Vesk
