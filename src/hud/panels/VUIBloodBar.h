#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Vesk {

class UIProgressBar;
class UISprite;

// The HP bar of a head panel. It drives the slider on its own object.
class VUIBloodBar : public Component {
public:
    static void Describe(Fields<VUIBloodBar>& fields);

    // Twice is harmless.
    void OnStart() override;

    bool Visible() const { return _isVisible; }
    // By its alpha: the object stays active, and keeps its room in the stack.
    void SetVisible(bool visible);
    // No health hides it.
    void UpdateBar(float cur, float max);
    // Of the fill.
    Color GetColor() const;
    void SetColor(const Color& color);
    float Hight() const { return m_fHeight; }
    // A height of 0 means the usual one.
    void SetBloodBarDimensions(int width, int height);

private:
    Ref<UISprite> _bgSprite;
    Ref<UISprite> _forSprite;
    Ref<UIProgressBar> _slider;
    bool _isVisible = true;
    float m_fHeight = 15;
};

} // namespace Vesk
