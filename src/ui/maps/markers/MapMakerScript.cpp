#include "ui/maps/markers/MapMakerScript.h"

#include "platform/scene/SceneObject.h"
#include "ui/framework/VUIWidget.h"
#include "ui/maps/MapTools.h"
#include "ui/maps/markers/DataMiniMap.h"

namespace Vesk {

MapMakerScript::MapMakerScript(SceneObject& icon) : _iconTransform(&icon) {}

SceneObject* MapMakerScript::bindObject() const {
    return _iconTransform.Get();
}

VUIWidget& MapMakerScript::vuiWidget(const VUIWidget& map) const {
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

void MapMakerScript::Follow(const SceneObject& subject, const DataMiniMap& placement) {
    if (_iconTransform) {
        _iconTransform->SetLocalPosition(placement.ToMap(subject.Position()));
        MapTools::ShowHeading(*_iconTransform, subject);
    }
}

void MapMakerScript::DestroySelf() {
    SetActive(false);
    if (_iconTransform) {
        _iconTransform->Destroy();
    }
}

} // namespace Vesk
