#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Vesk {

class VUIDragItem;
class VUIDragSlot;

// Tries out the making of drag items: it hangs two hidden ones under its root.
class TestDrag : public Component {
public:
    static void Describe(Fields<TestDrag>& fields);

    // A hidden item under the root; none for an empty name or a missing atlas.
    VUIDragItem* CreateDragItem(std::string_view atlasName, std::string_view spriteName) const;

protected:
    void OnStart() override;

private:
    std::vector<Ref<VUIDragSlot>> _slots;
    std::vector<Ref<VUIDragItem>> _items;
    Ref<SceneObject> _root;
};

} // namespace Vesk
