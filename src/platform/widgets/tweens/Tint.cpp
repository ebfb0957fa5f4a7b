/*
 * Reads and writes an object's colour through whichever component carries it. Of and Set try
 * widget, material and light in the same order, which must stay so for Set to change the colour
 * that Of reports.
 */
#include "platform/widgets/tweens/Tint.h"

#include "platform/render/lighting/Light.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/core/UIWidget.h"

namespace Vesk::Tint {

namespace {

// Null without a renderer or without a material; the callers then go on to the light.
Material* MaterialOn(const SceneObject& object) {
    auto* renderer = object.Get<Renderer>();
    return renderer ? renderer->GetMaterial().get() : nullptr;
}

} // namespace

std::optional<Color> Of(const SceneObject& object) {
    if (const auto* widget = object.Get<UIWidget>()) {
        return widget->GetColor();
    }
    if (const Material* material = MaterialOn(object)) {
        return material->MainColor();
    }
    if (const auto* light = object.Get<Light>()) {
        return light->GetColor();
    }
    return std::nullopt;
}

// Does nothing on an object that has none of the three.
void Set(SceneObject& object, const Color& color) {
    if (auto* widget = object.Get<UIWidget>()) {
        widget->SetColor(color);
    } else if (Material* material = MaterialOn(object)) {
        material->SetMainColor(color);
    } else if (auto* light = object.Get<Light>()) {
        light->SetColor(color);
    }
}

} // namespace Vesk::Tint
