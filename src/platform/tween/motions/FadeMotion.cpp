/*
 * Fades whatever shows on an object and below it. Begin collects one part for each camera layer,
 * material and topmost widget, with its alpha at that moment and a way to set it, and Apply then
 * moves every part from its own start to the common goal. Things added to the object later are not
 * faded.
 */
#include "platform/tween/motions/FadeMotion.h"

#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/CameraFade.h"
#include "platform/widgets/core/UIRect.h"

namespace Vesk {

float FadeMotion::Begin(SceneObject& object, const TweenOptions&) {
    if (auto* layer = object.Get<CameraFade>()) {
        Add(*layer);
    }
    AddMaterials(object);
    AddWidgets(object);
    // No distance, so that Tween keeps the given time even if a speed is set.
    return 0;
}

void FadeMotion::Apply(SceneObject&, const TweenOptions& options, float t) {
    for (const Part& part : _parts) {
        // Without a goal each part stays where it began. The clamp is needed because eases such as
        // InBack leave the range from 0 to 1 on the way.
        part.setAlpha(Math::Clamp01(Blend(part.from, options.GoalAlpha().value_or(part.from), t)));
    }
}

template <typename T>
void FadeMotion::Add(T& component) {
    // The component may be destroyed while the tween runs, and is then skipped.
    const auto setAlpha = [target = Ref<T>(&component)](float alpha) {
        if (target) {
            target->SetAlpha(alpha);
        }
    };
    _parts.push_back({component.Alpha(), setAlpha});
}

void FadeMotion::AddMaterials(SceneObject& object) {
    static const PropertyId kTint("_TintColor");
    for (Renderer* renderer : object.GetAllInTree<Renderer>()) {
        for (const std::shared_ptr<Material>& material : renderer->GetMaterials()) {
            if (!material) {
                continue;
            }
            const PropertyId color = material->HasProperty(kTint) ? kTint : PropertyId::MainColor();
            // Reads the colour anew at each step, so changes made to its other channels meanwhile
            // are kept.
            const auto setAlpha = [material, color](float alpha) {
                material->SetColor(color, material->GetColor(color).WithAlpha(alpha));
            };
            _parts.push_back({material->GetColor(color).a, setAlpha});
        }
    }
}

// Only the topmost ones, since those below inherit their alpha.
void FadeMotion::AddWidgets(SceneObject& object) {
    if (auto* rect = object.Get<UIRect>()) {
        Add(*rect);
        return;
    }
    for (SceneObject& child : object.Children()) {
        AddWidgets(child);
    }
}

} // namespace Vesk
