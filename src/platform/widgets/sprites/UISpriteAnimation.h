#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Vesk {

class UIAtlas;
class UISprite;

// Steps the sprite on its object through the pictures whose names share a prefix, in real time.
class UISpriteAnimation : public Component {
public:
    static void Describe(Fields<UISpriteAnimation>& fields);

    const std::string& NamePrefix() const { return _namePrefix; }
    void SetNamePrefix(std::string_view prefix);
    // 0 or less holds the picture.
    int FramesPerSecond() const { return _framesPerSecond; }
    void SetFramesPerSecond(int rate) { _framesPerSecond = rate; }
    void SetLoop(bool loop) { _loop = loop; }
    // Gives the sprite each picture's own size.
    void SetPixelSnap(bool snap) { _pixelSnap = snap; }

    // False once an animation that does not loop has ended.
    bool IsPlaying() const { return _playing; }
    // Plays from the first picture.
    void Reset();

protected:
    void OnFrame() override;

private:
    // Finds the pictures again when the prefix or the atlas is new; true when it did.
    bool RefreshFrames(const UISprite& sprite);
    void Show(UISprite& sprite) const;

    std::string _namePrefix;
    int _framesPerSecond = 30;
    bool _loop = true;
    bool _pixelSnap = true;

    std::shared_ptr<UIAtlas> _atlas;       // that the names were found in
    std::vector<std::string_view> _frames; // its names
    double _position = 0;                  // in frames
    bool _playing = true;
};

} // namespace Vesk
