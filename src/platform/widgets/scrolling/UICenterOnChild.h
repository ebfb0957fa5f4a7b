#pragma once

#include "platform/math/Vector.h"
#include "platform/widgets/events/Handler.h"
#include "platform/widgets/events/PointerListener.h"

namespace Vesk {

class UIScrollView;

// Keeps one of its children in the middle of the panel above: after each drag, the nearest.
class UICenterOnChild : public Component {
public:
    static void Describe(Fields<UICenterOnChild>& fields);

    SceneObject* CenteredObject() const;
    void CenterOn(SceneObject& target);
    // On the child that is nearest to the middle, or would be at the end of the view's glide.
    void Recenter();
    void SetSpringStrength(float strength) { _springStrength = strength; }

    // Called with each newly centred object.
    Handler<SceneObject&> onCenter;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    const SceneObject& Container() const;

    float _springStrength = 8;
    Ref<SceneObject> _centered;
    Ref<UIScrollView> _view;
    bool _isDue = false;
};

// Brings its object to the middle of the clipping panel above when it is clicked.
class UICenterOnClick : public Component, public PointerListener {
public:
    void OnClick() override;
};

} // namespace Vesk
