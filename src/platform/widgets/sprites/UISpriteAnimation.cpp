/*
 * Plays the pictures of the sprite's atlas whose names start with a prefix. OnFrame refreshes the
 * list if the atlas changed, advances a fractional position, and shows the picture at its whole
 * part.
 */
#include "platform/widgets/sprites/UISpriteAnimation.h"

#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/sprites/UISprite.h"

#include <algorithm>

namespace Vesk {
namespace {

// By name, but with a closing number by its value, so that "Coin_10" follows "Coin_9".
auto FrameOrder(std::string_view name) {
    // For a name of digits alone the search gives npos, and adding 1 wraps it to 0: an empty stem.
    const std::size_t stemLength = name.find_last_not_of("0123456789") + 1;
    // Among names with one stem, the shorter has fewer digits and so comes first.
    return std::tuple(name.substr(0, stemLength), name.size(), name);
}

} // namespace

VESK_COMPONENT(UISpriteAnimation, Component);

void UISpriteAnimation::Describe(Fields<UISpriteAnimation>& fields) {
    fields.Add("namePrefix", &UISpriteAnimation::_namePrefix);
    fields.Add("framesPerSecond", &UISpriteAnimation::_framesPerSecond);
    fields.Add("loop", &UISpriteAnimation::_loop);
    fields.Add("pixelSnap", &UISpriteAnimation::_pixelSnap);
}

void UISpriteAnimation::SetNamePrefix(std::string_view prefix) {
    if (_namePrefix != prefix) {
        _namePrefix = prefix;
        _frames.clear();
        // Forgetting the atlas makes the next RefreshFrames search again.
        _atlas = nullptr;
    }
}

void UISpriteAnimation::Reset() {
    _playing = true;
    _position = 0;
    if (UISprite* sprite = Owner().Get<UISprite>()) {
        RefreshFrames(*sprite);
        Show(*sprite);
    }
}

void UISpriteAnimation::OnFrame() {
    UISprite* sprite = Owner().Get<UISprite>();
    if (!sprite || !_playing) {
        return;
    }
    // A new list starts at its first picture, and this frame's time is not added.
    if (RefreshFrames(*sprite)) {
        _position = 0;
    } else if (_framesPerSecond > 0) {
        _position += double{Clock::UnscaledDelta()} * _framesPerSecond;
    }
    const auto count = static_cast<double>(_frames.size());
    if (count > 0 && _position >= count) {
        _playing = _loop;
        // The remainder carries over: 10.5 of 10 frames goes on from 0.5. Without looping, the
        // last picture stays.
        _position = _loop ? std::fmod(_position, count) : count - 1;
    }
    Show(*sprite);
}

bool UISpriteAnimation::RefreshFrames(const UISprite& sprite) {
    if (_atlas == sprite.Atlas()) {
        return false;
    }
    _frames.clear();
    // The frames are views of this atlas's keys, so it must be held as long as they are.
    _atlas = sprite.Atlas();
    if (_atlas) {
        for (const auto& [name, picture] : _atlas->Sprites()) {
            if (name.starts_with(_namePrefix)) {
                _frames.push_back(name);
            }
        }
        std::ranges::sort(_frames, {}, FrameOrder);
    }
    return true;
}

void UISpriteAnimation::Show(UISprite& sprite) const {
    const auto index = static_cast<std::size_t>(_position);
    // Also covers an empty list.
    if (index >= _frames.size() || sprite.SpriteName() == _frames[index]) {
        return;
    }
    sprite.SetSpriteName(_frames[index]);
    if (_pixelSnap) {
        // Follows the change of name, since the size is taken from the new picture.
        sprite.MakePixelPerfect();
    }
}

} // namespace Vesk
