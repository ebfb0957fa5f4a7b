/*
 * Moves, shows and stacks a circular list of scene objects. Access by index goes through At, which
 * wraps the index and yields null for an object that is gone, so callers can pass sums such as
 * centre - distance without checking the ends.
 */
#include "ui/widgets/animated/carousels/CarouselItems.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/core/UIPanel.h"

namespace Vesk {

int CarouselItems::Wrap(int index) const {
    // With 5 items, -1 becomes 4 and 5 becomes 0.
    return Math::Mod(index, Count());
}

void CarouselItems::Place(int index, const Vector3& localPosition) const {
    if (SceneObject* item = At(index)) {
        item->SetLocalPosition(localPosition);
    }
}

void CarouselItems::SetActive(int index, bool active) const {
    if (SceneObject* item = At(index)) {
        item->SetActive(active);
    }
}

void CarouselItems::StackAround(int centre, int topDepth) const {
    for (int distance = 0; distance < topDepth; ++distance) {
        for (const SceneObject* item : {At(centre + distance), At(centre - distance)}) {
            if (auto* panel = item != nullptr ? item->Get<UIPanel>() : nullptr) {
                // With a topDepth of 3 the centre gets 3, its neighbours 2 and the next pair 1.
                panel->SetDepth(topDepth - distance);
            }
        }
    }
}

void CarouselItems::FaceFront() const {
    for (const Ref<SceneObject>& item : _items) {
        // Setting a pose has its panel rebuilt, even an unchanged one.
        if (item && !Math::NearlyEqual(item->Rotation(), Math::kIdentity)) {
            item->SetRotation(Math::kIdentity);
        }
    }
}

SceneObject* CarouselItems::At(int index) const {
    return _items[Wrap(index)].Get();
}

} // namespace Vesk
