#pragma once

#include "platform/widgets/controls/UIProgressBar.h"
#include "platform/widgets/events/PointerListener.h"

namespace Vesk {

// A bar that the user sets, through a collider on its own object, its background or its thumb.
class UISlider : public UIProgressBar, public PointerListener {
public:
    // The two arrow keys along its length.
    bool IsMovedBy(Key key) const;

    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;
    void OnKey(Key key) override;

protected:
    void OnStart() override;

    // Both get the share of the bar's length at which the pointer stands.
    virtual void Grab(float share) { Slide(share); }
    virtual void Slide(float share) { SetValue(share); }

private:
    void ListenTo(SceneObject* part);
    std::optional<float> PointerShare() const;
};

} // namespace Vesk
