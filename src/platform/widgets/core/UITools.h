#pragma once

#include "platform/math/Bounds.h"
#include "platform/scene/SceneObject.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Vesk {

class Camera;
class UIAtlas;
class UIPanel;
class UISprite;
class UIWidget;

// Marks an object that, with all below it, is left out of measured bounds.
class UINoBounds : public Component {};

// Building and measuring trees of widgets.
namespace UITools {

// A root with a panel, and below it a camera that draws the interface layer and sends its events.
UIPanel& CreateUI();

// New children have the identity pose and their parent's layer. The parent may be none.
SceneObject& AddChild(SceneObject* parent, std::string_view name);
// Instantiates a template or a live object.
SceneObject& AddChild(SceneObject* parent, const SceneObject& original);

// One above the depth of every widget on the object or below it.
int NextDepth(const SceneObject& object);

// A new child that is to get a widget in front of the parent's other widgets. A parent that gains
// its widgets one by one learns its next depth from the last, without a walk over its tree.
class FrontPlace {
public:
    FrontPlace(SceneObject* parent, std::string_view name);

    SceneObject& Child() const { return _child; }
    // Gives the child's new widget its depth.
    void Take(UIWidget& widget) const;

private:
    SceneObject* _parent;
    int _depth;
    SceneObject& _child;
    std::uint64_t _treeVersion;
    std::uint64_t _depthVersion;
};

// A new child with a widget that is in front of the parent's other widgets.
template <typename Widget>
Widget& AddWidget(SceneObject* parent, std::string_view name = "Widget") {
    const FrontPlace place(parent, name);
    Widget& widget = place.Child().Add<Widget>();
    place.Take(widget);
    return widget;
}

// Sliced when the sprite has a border.
UISprite& AddSprite(SceneObject* parent, std::shared_ptr<UIAtlas> atlas, std::string_view name);

// The box around the enabled widgets on the content and below it, in the given object's space. A
// clipping panel below the content counts as its clip region. Zero when there is nothing.
Bounds RelativeBounds(const SceneObject& space, const SceneObject& content,
                      bool includeInactive = false);
Bounds WorldBounds(const SceneObject& content);

// Adds a box collider unless there is one, and fits it to the object's widget, which from then on
// keeps it fitted, or else to the widgets below.
void AddWidgetCollider(SceneObject& object);

// The enabled camera that draws the layer, preferring one under a root; or none.
Camera* FindCameraForLayer(int layer);

} // namespace UITools

} // namespace Vesk
