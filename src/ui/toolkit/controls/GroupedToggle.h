#pragma once

#include "platform/widgets/core/UIWidgetContainer.h"
#include "platform/widgets/events/EventList.h"
#include "platform/widgets/events/PointerListener.h"

namespace Vesk {

class UIWidget;

// The base of the toggles of which, in a group other than 0, one at most is on. Unlike UIToggle
// they announce their starting state too.
class GroupedToggle : public UIWidgetContainer, public PointerListener {
public:
    static void Describe(Fields<GroupedToggle>& fields);

    bool Value() const { return mStarted ? mIsActive : startsActive; }
    // Once started, a toggle of a group goes off only for another.
    virtual void SetValue(bool value);

    void OnClick() override;

    EventList onChange;

protected:
    // Each subclass has groups of its own.
    struct Family {
        GroupedToggle* GetActiveToggle(int group) const;

        std::vector<Ref<GroupedToggle>> list;
        GroupedToggle* current = nullptr; // the one that is notifying
    };

    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override { Leave(); }

    virtual Family& GetFamily() const = 0;
    // Before the notification, and after it.
    virtual void Show(bool state) = 0;
    virtual void AfterChange(bool /*state*/) {}

    void Set(bool state);
    void Leave();

    Ref<UIWidget> activeSprite;
    bool startsActive = false;
    bool mStarted = false;

private:
    void SwitchOffOthers() const;
    void Notify();

    int group = 0;
    // The older forms of startsActive and onChange.
    bool startsChecked = false;
    Ref<SceneObject> eventReceiver;
    std::string functionName = "OnActivate";

    bool mIsActive = false;
};

} // namespace Vesk
