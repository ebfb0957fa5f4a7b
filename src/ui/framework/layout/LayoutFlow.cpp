/*
 * Applies the results of the layout arithmetic to widgets, and makes the plain boxes that hold
 * layers and rows.
 */
#include "ui/framework/layout/LayoutFlow.h"

#include "platform/widgets/core/UITools.h"
#include "platform/widgets/core/UIWidget.h"
#include "ui/framework/layout/VUILayout.h"

namespace Vesk::LayoutFlow {

void Place(const VUIWidget& widget, Length x, Length y) {
    widget.Owner().SetLocalPosition(Vector3(x, y, 0));
}

void Resize(VUIWidget& widget, Length width, Length height) {
    const auto fit = [](Length length) {
        // The clamp comes before the cast, so a sum beyond the range of int ends at kMaxSize
        // instead of wrapping, and a negative one at 0.
        return static_cast<int>(std::clamp<Length>(length, 0, UIWidget::kMaxSize));
    };
    widget.SetSize(fit(width), fit(height));
}

SceneObject& AddBox(const VUIWidget& parent, std::string_view name) {
    SceneObject& box = UITools::AddChild(&parent.Owner(), name);
    box.Add<UIWidget>().SetDepth(VUILayout::NextDepth());
    return box;
}

} // namespace Vesk::LayoutFlow
