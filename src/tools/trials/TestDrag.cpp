/*
 * Sets up a drag and drop trial by creating two hidden drag items from atlas sprites under a
 * common root. CreateDragItem returns null when a name is empty or the atlas does not load, and
 * OnStart checks for that before it records the items.
 */
#include "tools/trials/TestDrag.h"

#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/sprites/UIAtlas.h"
#include "platform/widgets/sprites/UISprite.h"
#include "ui/widgets/animated/drag/VUIDragItem.h"
#include "ui/widgets/animated/drag/VUIDragSlot.h"

namespace Vesk {

VESK_COMPONENT(TestDrag, Component);

void TestDrag::Describe(Fields<TestDrag>& fields) {
    fields.Add("slots", &TestDrag::_slots);
    fields.Add("items", &TestDrag::_items);
    fields.Add("root", &TestDrag::_root);
}

void TestDrag::OnStart() {
    // Set before the items are made, so the root is in place by the time they exist.
    VUIDragItem::SetDragRoot(*_root);
    VUIDragItem* first = CreateDragItem("SkillImage", "spellButton1");
    VUIDragItem* second = CreateDragItem("SkillImage", "spellButton9");
    // The two are listed together or not at all, which keeps null pointers out of the list.
    if (first != nullptr && second != nullptr) {
        _items.insert(_items.end(), {first, second});
    }
}

VUIDragItem* TestDrag::CreateDragItem(std::string_view atlasName,
                                      std::string_view spriteName) const {
    if (atlasName.empty() || spriteName.empty()) {
        return nullptr;
    }
    const std::string path = fmt::format("UI/Base/Atlas/{}", atlasName);
    const auto atlas = Assets::Load<UIAtlas>(path);
    if (!atlas) {
        // The second, untyped load tells the failures apart: 2 means that something loads from the
        // path but not as an atlas, 1 that nothing does.
        Log::Warning("{}{}", Assets::Load(path) ? "Load atlas failed 2 " : "Load atlas failed 1 ",
                     atlasName);
        return nullptr;
    }
    SceneObject& object = UITools::AddSprite(_root.Get(), atlas, spriteName).Owner();
    object.SetName("dragItem");
    VUIDragItem& item = object.Add<VUIDragItem>();
    item.SetVisible(false);
    return &item;
}

} // namespace Vesk
