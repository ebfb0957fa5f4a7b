/*
 * Keeps one component that draws a picture or plain black over the screen, and fades it with an
 * ordinary tween on its object. Layer makes it on first need; Remove alone never does.
 */
#include "platform/tween/CameraFade.h"

#include "platform/base/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/Declare.h"
#include "platform/tween/Tweens.h"

namespace Vesk {
namespace {

// Empty again once the layer is destroyed, upon which Layer makes a new one.
Ref<CameraFade> layer;

} // namespace

VESK_COMPONENT(CameraFade, Component);

CameraFade& CameraFade::Layer() {
    if (!layer) {
        layer = &SceneObject::Create("CameraFade").Add<CameraFade>();
    }
    return *layer;
}

void CameraFade::Add(std::shared_ptr<Texture> texture) {
    Layer()._texture = std::move(texture);
}

void CameraFade::Add(Color color) {
    Add(Texture2D::Solid(color));
}

void CameraFade::Remove() {
    if (layer) {
        layer->Owner().DestroyNow();
    }
}

void CameraFade::FadeTo(TweenOptions options) {
    Tweens::FadeTo(Layer().Owner(), std::move(options));
}

void CameraFade::FadeFrom(TweenOptions options) {
    const float found = Layer().Alpha();
    // The goal must be read before alpha is overwritten below. With a clear layer and an alpha of
    // 1, the screen is covered at once and then clears to 0.
    Layer().SetAlpha(options.GoalAlpha().value_or(found));
    options.alpha = found;
    FadeTo(std::move(options));
}

void CameraFade::OnGui() {
    if (_alpha == 0) {
        return;
    }
    const Rect screen = Rect::FromMinMax({}, Vector2(Screen::Width(), Screen::Height()));
    // White leaves a picture's colours as they are, while black turns the plain white texture
    // black.
    const Color tint = _texture ? Color::kWhite : Color::kBlack;
    Graphics::DrawOnScreen(_texture ? _texture : Texture2D::White(), screen,
                           tint.WithAlpha(_alpha));
}

} // namespace Vesk
