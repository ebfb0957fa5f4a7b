#pragma once

#include "platform/base/Signal.h"
#include "platform/scene/Component.h"
#include "platform/widgets/core/UIGeometry.h"

namespace Vesk {

// Puts its object at a side or corner of a container, or of the screen.
class UIAnchor : public Component {
public:
    static void Describe(Fields<UIAnchor>& fields);

    void SetContainer(SceneObject* container) { _container = container; }
    void SetSide(UIPivot side) { _side = side; }
    void SetPixelOffset(Vector2 offset) { _pixelOffset = offset; }
    // Then it disables itself once it has run, and runs again only for a new screen size.
    void SetRunOnlyOnce(bool once) { _runOnlyOnce = once; }
    // Now, also while it is disabled.
    void Place();

    // Raised each time it has placed its object.
    Signal<> placed;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    struct Area {
        const SceneObject* space;
        UIEdges edges;
    };

    Area FindArea() const;

    Ref<SceneObject> _container;
    UIPivot _side = UIPivot::Center;
    Vector2 _relativeOffset{0, 0};
    Vector2 _pixelOffset{0, 0};
    bool _runOnlyOnce = true;
};

} // namespace Vesk
