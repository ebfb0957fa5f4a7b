#pragma once

#include "platform/widgets/core/UIWidgetContainer.h"
#include "platform/widgets/events/EventList.h"
#include "platform/widgets/events/PointerListener.h"

namespace Vesk {

class UIWidget;

// A check box, or with a group other than 0 a radio button.
class UIToggle : public UIWidgetContainer, public PointerListener, public EventSender<UIToggle> {
public:
    static void Describe(Fields<UIToggle>& fields);

    bool Value() const { return _value; }
    // Once started, a toggle of a group goes off only for another, unless the group may be empty.
    void SetValue(bool value);
    // Sets the value silently before the start, and does nothing after it.
    void SetStartsActive(bool active);
    int Group() const { return _group; }
    void SetGroup(int group) { _group = group; }
    // The check mark.
    UIWidget* ActiveSprite() const;

    EventList onChange;

    void OnClick() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void Change(bool value);
    void SwitchOffOthers();
    void ShowMark(bool fade);

    int _group = 0;
    bool _value = false;
    Ref<UIWidget> _activeSprite;
    bool _instantTween = false;
    bool _optionCanBeNone = false;
    bool _started = false;
};

} // namespace Vesk
