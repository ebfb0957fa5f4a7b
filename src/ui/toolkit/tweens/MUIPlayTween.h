#pragma once

#include "platform/widgets/tweens/UITweenTrigger.h"

namespace Vesk {

// A tween trigger that makes an accordion: a click first closes the targets of all the others, in
// any panel, and afterwards has the table two levels up lay out its rows again.
class MUIPlayTween : public UITweenTrigger {
public:
    static void Describe(Fields<MUIPlayTween>& fields);

    void Play(bool forward) override;
    void OnClick() override;

    // What the last Play was given.
    bool playState = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void NotifyFinished() override;

private:
    void CloseOthers() const;

    // The enabled ones, in order of enabling.
    static inline std::vector<Ref<MUIPlayTween>> list;
    static inline MUIPlayTween* current = nullptr;

    // The older form of onFinished: a message, sent once.
    Ref<SceneObject> eventReceiver;
    std::string callWhenFinished;

    Ref<SceneObject> _fold; // the target; unlike Target(), it tells when that has been destroyed
};

} // namespace Vesk
