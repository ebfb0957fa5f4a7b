/*
 * Keeps the one root object that head panel parts hang under, and the height of the object each
 * panel follows. The root is made on demand below the interface's own root and held in a static
 * handle, so all panels share it. The height is read from the collider at construction, with 1 as
 * the fallback, and GetRefObjHight later measures it again for subclasses that place something
 * above the object.
 */
#include "hud/panels/ObjectPanel.h"

#include "host/binding/LuaBinding.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/widgets/core/UIPanel.h"
#include "ui/framework/VUIManager.h"

namespace Vesk {
namespace {

constexpr int kRootDepth = 1;
constexpr float kLeastHeightChange = 0.01f;

std::optional<float> ColliderHeight(const Collider* collider) {
    return collider != nullptr ? std::optional(collider->WorldBounds().Size().y) : std::nullopt;
}

} // namespace

VESK_LUA_CLASS(ObjectPanel, LuaBase);

ObjectPanel::ObjectPanel(SceneObject& refObject)
    : m_refObject(&refObject), m_height(ColliderHeight(refObject.Get<Collider>()).value_or(1)) {}

SceneObject* ObjectPanel::panelRoot() {
    if (!_objroot && VUIManager::GetRoot() != nullptr) {
        _objroot = &SceneObject::Create("objpanel_root", VUIManager::GetRoot());
        _objroot->SetLayer(HLayerMask::UI);
        _objroot->Add<UIPanel>().SetDepth(kRootDepth);
    }
    return _objroot.Get();
}

void ObjectPanel::DestroyPanel() {
    m_refObject = nullptr;
    Destroy();
}

const Collider* ObjectPanel::FindCollider() {
    const Collider* collider = _collider.Get();
    if (collider == nullptr) {
        _collider = m_refObject->Get<Collider>();
        collider = _collider.Get();
    }
    return collider;
}

float ObjectPanel::GetRefObjHight() {
    // Without a collider the last kept height stands. Changes are measured against the kept value,
    // not the last frame's, so small ones add up: from 1.8, a height of 1.805 is ignored and 1.812
    // is taken.
    const float height = ColliderHeight(FindCollider()).value_or(m_height);
    if (std::abs(height - m_height) >= kLeastHeightChange) {
        m_height = height;
    }
    return m_height;
}

void ObjectPanel::HangUnderRoot(SceneObject* part) {
    if (part != nullptr && panelRoot() != nullptr) {
        part->SetParent(panelRoot(), Keep::LocalPose);
    }
}

void ObjectPanel::DestroyPart(SceneObject* part) {
    if (part != nullptr) {
        part->Destroy();
    }
}

} // namespace Vesk
