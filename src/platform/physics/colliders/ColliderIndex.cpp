#include "platform/physics/colliders/ColliderIndex.h"

#include "platform/physics/shapes/BulletMath.h"
#include "platform/scene/SceneObject.h"

#include <bit>

namespace Vesk {

namespace {

// Leaves are larger than their colliders, by a share of the size, so that most moves stay inside.
constexpr float kLeafSlack = 0.25f;
constexpr float kMaxLeafSlack = 0.5f;
// Covers the rounding of the tree's own tests.
constexpr float kMinLeafSlack = 1e-3f;

// Bullet's tree grows into a list when colliders arrive in a row, and is then built anew.
constexpr int kToleratedDepth = 40;
constexpr int kIntolerableDepth = 200;
constexpr int kRebuildGroupSize = 4;
// A leaf that has left its box goes back into the tree from the nearest node above its old place
// whose box its leaving did not shrink, this many levels higher, and not from the root: a collider
// moves a little at a time, so its new place is near its old one, and a move then costs the same
// in a crowd of any size. No answer depends on the shape of the tree.
constexpr int kReinsertLevels = 0;

int DepthOf(const btDbvtNode* node) {
    int depth = 0;
    for (; node->parent != nullptr; node = node->parent) {
        ++depth;
    }
    return depth;
}

btDbvtVolume VolumeOf(const Bounds& bounds, float slack) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents + slack));
}

} // namespace

ColliderIndex::Layer::Layer() {
    tree.m_lkhd = kReinsertLevels;
}

ColliderIndex& ColliderIndex::Instance() {
    // Never destroyed: colliders may outlast any static.
    static auto* const index = new ColliderIndex;
    return *index;
}

void ColliderIndex::Add(Collider& collider) {
    collider._serial = ++_lastSerial;
    collider._layer = collider.Owner().Layer();
    _usedLayers |= MaskOf(collider._layer);
    MarkStale(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    if (collider._layer == Collider::kNowhere) {
        return;
    }
    Layer& layer = _layers[std::exchange(collider._layer, Collider::kNowhere)];
    collider._serial = 0;
    if (collider._leaf != nullptr) {
        layer.tree.remove(std::exchange(collider._leaf, nullptr));
    }
    if (collider._staleSlot != Collider::kNowhere) {
        layer.stale[collider._staleSlot] = layer.stale.back();
        layer.stale.back()->_staleSlot = collider._staleSlot;
        layer.stale.pop_back();
        collider._staleSlot = Collider::kNowhere;
    }
}

void ColliderIndex::FollowLayer(Collider& collider) {
    if (const std::uint64_t serial = collider._serial) {
        Remove(collider);
        Add(collider);
        collider._serial = serial;
    }
}

void ColliderIndex::MarkStale(Collider& collider) {
    if (collider._layer != Collider::kNowhere && collider._staleSlot == Collider::kNowhere) {
        std::vector<Collider*>& stale = _layers[collider._layer].stale;
        collider._staleSlot = static_cast<int>(stale.size());
        stale.push_back(&collider);
    }
}

std::span<Collider* const> ColliderIndex::Along(const Ray& ray, float distance, LayerMask mask) {
    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        const float step = ray.direction[axis];
        inverse[axis] = std::abs(step) > 1 / BT_LARGE_FLOAT ? 1 / step : BT_LARGE_FLOAT;
        signs[axis] = inverse[axis] < 0;
    }
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.PointAt(distance));
    const btVector3 noWidth(0, 0, 0);
    return Gather(mask, [&](const btDbvt& tree) {
        tree.rayTestInternal(tree.m_root, from, to, inverse, signs, distance, noWidth, noWidth,
                             _stack, _gatherer);
    });
}

std::span<Collider* const> ColliderIndex::Around(const Bounds& bounds, LayerMask mask) {
    const btDbvtVolume volume = VolumeOf(bounds, 0);
    return Gather(mask, [&](const btDbvt& tree) {
        tree.collideTVNoStackAlloc(tree.m_root, volume, _stack, _gatherer);
    });
}

const Shape* ColliderIndex::ShapeOf(Collider& collider) {
    if (collider._staleSlot != Collider::kNowhere) {
        Refresh(_layers[collider._layer]);
    }
    return collider._leaf != nullptr ? &collider._shape : nullptr;
}

void ColliderIndex::Gatherer::Process(const btDbvtNode* leaf) {
    found.push_back(static_cast<Collider*>(leaf->data));
}

template <typename Walk>
std::span<Collider* const> ColliderIndex::Gather(LayerMask mask, Walk walk) {
    _gatherer.found.clear();
    for (LayerMask left = mask & _usedLayers; left != 0; left &= left - 1) {
        Layer& layer = _layers[std::countr_zero(left)];
        Refresh(layer);
        walk(layer.tree);
    }
    return _gatherer.found;
}

void ColliderIndex::Refresh(Layer& layer) {
    int deepest = 0;
    while (!layer.stale.empty()) {
        Collider& collider = *layer.stale.back();
        layer.stale.pop_back();
        collider._staleSlot = Collider::kNowhere;
        if (Refit(layer.tree, collider)) {
            deepest = std::max(deepest, DepthOf(collider._leaf));
        }
        if (deepest > (layer.stale.empty() ? kToleratedDepth : kIntolerableDepth)) {
            layer.tree.optimizeTopDown(kRebuildGroupSize);
            deepest = 0;
        }
    }
}

// Returns whether the collider's leaf has a new place in the tree.
bool ColliderIndex::Refit(btDbvt& tree, Collider& collider) {
    collider._shape = collider.WorldShape();
    if (!collider._shape.IsSound()) {
        if (collider._leaf != nullptr) {
            tree.remove(std::exchange(collider._leaf, nullptr));
        }
        return false;
    }
    const Bounds bounds = collider._shape.WorldBounds();
    if (collider._leaf != nullptr &&
        collider._leaf->volume.Contain(VolumeOf(bounds, kMinLeafSlack))) {
        return false;
    }
    const float reach = std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
    btDbvtVolume volume =
        VolumeOf(bounds, 2 * kMinLeafSlack + std::min(reach * kLeafSlack, kMaxLeafSlack));
    if (collider._leaf != nullptr) {
        tree.update(collider._leaf, volume);
    } else {
        collider._leaf = tree.insert(volume, &collider);
    }
    return true;
}

} // namespace Vesk
