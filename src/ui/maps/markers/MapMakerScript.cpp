/*
 * Places, turns, hides and destroys the scene object of one marker. A marker is just an id and a
 * reference, so copies of it act on the same object while each keeps an id of its own.
 */
#include "ui/maps/markers/MapMakerScript.h"

#include "platform/scene/SceneObject.h"
#include "ui/framework/VUIWidget.h"
#include "ui/maps/MapTools.h"
#include "ui/maps/markers/DataMiniMap.h"
#include "world/entities/Entity.h"
#include "world/scene/Scene.h"

namespace Vesk {

MapMakerScript::MapMakerScript(SceneObject& icon) : _iconTransform(&icon) {}

void MapMakerScript::UnbindSceneEntity() {
    m_targetID = 0;
    SetActive(false);
}

SceneObject* MapMakerScript::bindObject() const {
    return _iconTransform.Get();
}

Vector3 MapMakerScript::GetAbsPosition() const {
    return _iconTransform->Position();
}

VUIWidget& MapMakerScript::vuiWidget(const VUIWidget& map) const {
    // A marker from the pool still has its widget, which is then reused and not constructed again.
    auto& widget = _iconTransform->GetOrAdd<VUIWidget>();
    if (!widget.IsBound()) {
        widget.ConstructUI(map.PanelRoot());
    }
    return widget;
}

void MapMakerScript::SetActive(bool active) {
    if (_iconTransform) {
        _iconTransform->SetActive(active);
    }
}

void MapMakerScript::Follow(const DataMiniMap& placement) {
    const Entity* entity = Scene::Main().GetEntity(m_targetID);
    // When the entity is gone the marker keeps its last place.
    if (entity != nullptr && _iconTransform) {
        _iconTransform->SetLocalPosition(placement.ToMap(entity->Owner().Position()));
        MapTools::ShowHeading(*_iconTransform, entity->Owner());
    }
}

void MapMakerScript::SetStaticPosition(const Vector3& point, const DataMiniMap& placement) {
    if (_iconTransform) {
        _iconTransform->SetLocalPosition(placement.ToMap(point));
        // A reused marker may still be turned the way its last entity faced.
        MapTools::Turn(*_iconTransform, 0);
    }
}

void MapMakerScript::DestroySelf() {
    SetActive(false);
    if (_iconTransform) {
        _iconTransform->Destroy();
    }
}

} // namespace Vesk
