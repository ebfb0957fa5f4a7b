#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/core/UIGeometry.h"

#include <optional>

namespace Vesk {

// The base of the components that fit their object to a container: in every frame, or once and then
// whenever the screen changes size.
class UIFitter : public Component {
public:
    static void Describe(Fields<UIFitter>& fields);

protected:
    // A rectangle in some object's space; in world space for none.
    struct Area {
        Vector3 ToWorld(Vector2 point) const;

        const SceneObject* space;
        UIEdges edges;
    };

    void OnStart() override;
    void OnFrame() override;

    // False asks for another try in the next frame.
    virtual bool Fit() = 0;

    // The container's widget, else its panel's view, else the box around the widgets below it.
    std::optional<Area> ContainerArea() const;
    // To the nearest whole point of the area's space, at the object's present depth.
    void MoveTo(const Area& area, Vector2 point) const;

    Ref<SceneObject> container;

private:
    bool runOnlyOnce = true;
};

} // namespace Vesk
