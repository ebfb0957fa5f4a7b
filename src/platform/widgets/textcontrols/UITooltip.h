#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/events/PointerListener.h"

#include <string>

namespace Vesk {

class UILabel;
class UIWidget;

// The interface's one tooltip: a label on a background, shown beside the pointer. Its object needs
// a panel or widget of its own to fade.
class UITooltip : public Component {
public:
    static void Describe(Fields<UITooltip>& fields);

    // In the tooltip that was enabled last, if any. An empty text hides it.
    static void Show(std::string_view text);

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Fit(std::string_view text);
    void PlaceAtPointer();

    Ref<UILabel> _label;
    Ref<UIWidget> _background;
    Vector2 _padding{12, 8};
    bool _isShown = false;
};

// Shows a text in the tooltip once the pointer has rested on its object.
class UITooltipText : public Component, public PointerListener {
public:
    static void Describe(Fields<UITooltipText>& fields);

    void OnTooltip(bool show) override;

private:
    std::string _text;
};

} // namespace Vesk
