#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

class UIScrollView;

// Gives the horizontal scroll view on its object two arrow buttons, each of which shows only while
// there is content beyond its edge.
class UIScroolViewExtend : public Component {
public:
    static void Describe(Fields<UIScroolViewExtend>& fields);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void Wire(SceneObject* arrow, float direction);
    void Scroll(float delta) const;
    // How far the view would have to move the content to bring that x in.
    float OffsetToShow(float x) const;

    Ref<SceneObject> leftArrBtn;
    Ref<SceneObject> rightArrBtn;
    float scrollScale = 0.5f;

    Ref<UIScrollView> scrollView;
};

} // namespace Vesk
