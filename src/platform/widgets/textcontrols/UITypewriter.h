#pragma once

#include "platform/widgets/events/EventList.h"

namespace Vesk {

// Reveals the text of the label on its object character by character, each time it is enabled.
class UITypewriter : public Component, public EventSender<UITypewriter> {
public:
    static void Describe(Fields<UITypewriter>& fields);

    void ResetToBeginning();
    // Shows the whole text now. The end is reported in the next frame step, as after typing.
    void Finish();

    // Raised once when the whole text is shown.
    EventList showTextEnd;

protected:
    void OnEnable() override { ResetToBeginning(); }
    void OnDisable() override;
    void OnFrame() override;

private:
    void OnTextFinish();

    float _charsPerSecond = 20;
    std::size_t _revealed = 0; // bytes
    float _due = 0;            // characters
    bool _finished = false;
};

} // namespace Vesk
