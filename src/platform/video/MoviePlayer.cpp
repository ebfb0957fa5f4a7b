/*
 * Keeps at most one movie playing and steps it once per Update: check for a skip, check for a
 * pause, advance the clock, then fetch the picture and sound due at that time. Play replaces the
 * player only when the new file has opened; Update drops it when the movie ends, is skipped or
 * throws. Draw shows the last picture fetched, so it works while paused too.
 */
#include "platform/video/MoviePlayer.h"

#include "platform/assets/AppPaths.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Voice.h"
#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Screen.h"
#include "platform/input/Input.h"
#include "platform/math/Rect.h"
#include "platform/render/Graphics.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/video/MovieDecoder.h"

namespace Vesk::MoviePlayer {
namespace {

// Joining an absolute path to the package folder yields just that path, so one expression serves
// both roots. With /app and /data as roots, "intro.mp4" gives "intro.mp4" under /app, and
// "/data/clip.mp4" gives "clip.mp4" under /data.
std::filesystem::path Locate(const std::filesystem::path& path) {
    for (const std::filesystem::path& root : {AppPaths::Package(), AppPaths::Persistent()}) {
        const std::filesystem::path inside = (AppPaths::Package() / path).lexically_relative(root);
        if (const auto file = Files::Confine(root, inside.string()); file && Files::IsFile(*file)) {
            return *file;
        }
    }
    throw Error("the app has no such file");
}

class Playback {
public:
    Playback(std::string_view path, Controls controls, Scaling scaling)
        : _path(path),
          _controls(controls),
          _scaling(scaling),
          _decoder(MovieDecoder::Open(Locate(path))),
          _picture(std::make_shared<Texture2D>(_decoder->Width(), _decoder->Height())) {
        _picture->SetWrap(TextureWrap::Clamp);
        // Black shows until the first picture is due.
        _picture->EditPixels().Fill(Color::kBlack);
    }

    const std::string& Path() const { return _path; }

    // False once it is over.
    bool Update() {
        if (!_time) {
            AudioSource::HoldAll();
        }
        // Tested before the pause, so a paused movie can still be skipped.
        if (IsSkipped()) {
            return false;
        }
        if (_controls == Controls::Full &&
            (Input::IsButtonDown(0) || Input::IsKeyDown(Key::Space))) {
            _isPaused = !_isPaused;
        }
        // Leaving before the clock advances keeps paused frames out of the movie's time.
        if (_isPaused) {
            _voice.Pause();
            return true;
        }
        // The time it took to open the file is not part of the movie.
        _time = _time ? *_time + Clock::UnscaledDelta() : 0;
        if (_decoder->AdvanceTo(*_time)) {
            _decoder->CopyPicture(_picture->EditPixels().Bytes());
        }
        PlaySound();
        return !_decoder->HasEnded();
    }

    void Draw() const {
        Graphics::Clear(Graphics::ScreenTarget(), Color::kBlack);
        Graphics::DrawOnScreen(_picture, Area());
    }

private:
    bool IsSkipped() const {
        if (_controls == Controls::CancelOnInput) {
            return Input::IsAnyKeyDown();
        }
        return _controls != Controls::Hidden && Input::IsKeyDown(Key::Escape);
    }

    // TakeSound hands over each sample once. Play is called even without new samples, as this is
    // what resumes the voice after a pause.
    void PlaySound() {
        if (const std::vector<std::int16_t> samples = _decoder->TakeSound(); !samples.empty()) {
            _voice.Queue(std::make_shared<SoundBuffer>(
                SoundData{samples, MovieDecoder::kChannels, MovieDecoder::kSampleRate}));
        }
        _voice.Play();
    }

    // In pixels.
    Rect Area() const {
        const Vector2 screen(Screen::Width(), Screen::Height());
        Vector2 size = screen;
        // On a 1920x1080 screen a movie of aspect 2 has a fitted height of 960: it fits as
        // 1920x960 with its corner at y 60, or fills as 2160x1080 from x -120. Default fits too.
        if (_scaling != Scaling::Stretch) {
            const float fittedHeight = screen.x / _decoder->Aspect();
            size.y = _scaling == Scaling::AspectFill ? std::max(screen.y, fittedHeight)
                                                     : std::min(screen.y, fittedHeight);
            size.x = size.y * _decoder->Aspect();
        }
        const Vector2 corner = (screen - size) / 2.0f;
        return {corner.x, corner.y, size.x, size.y};
    }

    std::string _path;
    Controls _controls;
    Scaling _scaling;
    std::unique_ptr<MovieDecoder> _decoder;
    std::shared_ptr<Texture2D> _picture;
    Voice _voice;
    std::optional<double> _time;
    bool _isPaused = false;
};

std::unique_ptr<Playback> playback;

void Warn(std::string_view path, const std::exception& error) {
    Log::Warning("cannot play the movie \"{}\": {}", path, error.what());
}

} // namespace

void Play(std::string_view path, Controls controls, Scaling scaling) {
    try {
        playback = std::make_unique<Playback>(path, controls, scaling);
    } catch (const std::exception& error) {
        Warn(path, error);
    }
}

void Stop() {
    playback.reset();
}

bool IsPlaying() {
    return playback != nullptr;
}

void Update() {
    try {
        if (playback && !playback->Update()) {
            Stop();
        }
    } catch (const std::exception& error) {
        // The path belongs to the player, so the warning comes before Stop.
        Warn(playback->Path(), error);
        Stop();
    }
}

void Draw() {
    if (playback) {
        playback->Draw();
    }
}

} // namespace Vesk::MoviePlayer
