#pragma once

#include "ui/framework/VUIWidget.h"

#include <array>

namespace Vesk {

class UITween;

// An item of a VUITweenList: it slides, and is full size and in front while it is the centre.
class VUITweenListItem : public VUIWidget {
public:
    static void Describe(Fields<VUITweenListItem>& fields);

    // Whether any item of any list is growing, shrinking or sliding.
    static bool IsAnyBusy();

    void UpScale(bool tweened);
    void LowerScale();
    void TweenMove(const Vector3& target);
    // At once: small, and behind.
    void InitScale();

protected:
    void FindParts() override;
    void OnCreate() override;
    void OnDisable() override;

private:
    enum Activity { Growing, Shrinking, Sliding, ActivityCount };

    template <Activity activity>
    void HoldUntilFinished(UITween& tween);
    template <Activity activity>
    void GiveBack();

    SceneObject& ScaleTarget() const;
    void SetOnTop(bool onTop);

    // The item that last began each activity, until one finishes it.
    inline static std::array<Ref<VUITweenListItem>, ActivityCount> _busy;

    Vector3 scaleV{1};
    float t = 0.5f;

    Ref<SceneObject> scaleTrans;
    bool isTop = false;
};

} // namespace Vesk
