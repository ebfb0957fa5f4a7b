#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Vector.h"

#include <vector>

namespace Vesk {

class SceneObject;

// The items of a wheel or a ring. Indices wrap round, and an item that is gone is passed over.
// Only Count and Assign may be called while there are none.
class CarouselItems {
public:
    int Count() const { return static_cast<int>(_items.size()); }
    void Assign(std::vector<Ref<SceneObject>> items) { _items = std::move(items); }
    int Wrap(int index) const;

    void Place(int index, const Vector3& localPosition) const;
    void SetActive(int index, bool active) const;
    // Gives the centre's toolkit panel that depth, and each step away from it one less, down to 1.
    void StackAround(int centre, int topDepth) const;
    // Takes every turn out of their world rotations.
    void FaceFront() const;

private:
    SceneObject* At(int index) const;

    std::vector<Ref<SceneObject>> _items;
};

} // namespace Vesk
