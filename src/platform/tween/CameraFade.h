#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenOptions.h"

namespace Vesk {

class Texture;

// The one layer that covers the whole screen, for fading in and out. It goes with its level, so
// that a forgotten fade cannot hide the next.
class CameraFade final : public Component {
public:
    // Makes the layer, clear at first, or changes its picture. No texture means black.
    static void Add(std::shared_ptr<Texture> texture = nullptr);
    static void Add(Color color);
    static void Remove();

    // These make a black layer when there is none. FadeFrom jumps to the options' alpha at once,
    // and goes back to the one it found.
    static void FadeTo(TweenOptions options);
    static void FadeFrom(TweenOptions options);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }

protected:
    void OnGui() override;

private:
    static CameraFade& Layer();

    std::shared_ptr<Texture> _texture;
    float _alpha = 0;
};

} // namespace Vesk
