#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace Vesk {

class Camera;
class UIWidget;

// The base of the components that keep a widget in step with the right edge of the screen.
class ScreenEdgeFollower : public Component {
public:
    static void Describe(Fields<ScreenEdgeFollower>& fields);

protected:
    void OnFrame() override;

    // The edge is a point in the world.
    virtual void Follow(UIWidget& host, const Vector3& edge) = 0;

private:
    Ref<Camera> uiCamera;
};

// Stands index / maxIndex of the way from a fixed x to the edge.
class QzMark : public ScreenEdgeFollower {
public:
    static void Describe(Fields<QzMark>& fields);

protected:
    void Follow(UIWidget& host, const Vector3& edge) override;

private:
    int index = 0;
    int maxIndex = 1;
    int offset = 0;
};

// Stretches its widget to the edge, and refreshes the progress bar above it.
class QzRightAlign : public ScreenEdgeFollower {
protected:
    void Follow(UIWidget& host, const Vector3& edge) override;

private:
    int oldWidth = 0;
};

} // namespace Vesk
