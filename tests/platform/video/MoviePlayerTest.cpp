/*
 * Plays a small movie built in memory and checks its picture, its sound, the scaling, the ways to
 * skip it and the refusal of files that can't be played. Helpers nest chunks into an AVI file,
 * which the fixture writes before the application starts. While a movie plays, the game's clock
 * and music are expected to stand still and to go on afterwards. Tests that read pixels start with
 * graphics; the others get by without.
 */
#include "platform/video/MoviePlayer.h"

#include "platform/assets/AppPaths.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/scene/SceneObject.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"
#include "support/Sound.h"

namespace Vesk::Testing {
namespace {

using MoviePlayer::Controls;
using MoviePlayer::Scaling;

constexpr int kSide = 16;

// Copies the numbers in the machine's byte order, which must be little-endian to suit the AVI
// format.
std::string Words(std::initializer_list<std::uint32_t> words) {
    return {reinterpret_cast<const char*>(words.begin()), words.size() * sizeof(std::uint32_t)};
}

// The size counts the content alone, without the name and the size itself. RIFF pads chunks of odd
// length, which isn't done here, so contents must have an even number of bytes.
std::string Chunk(const std::string& name, const std::string& content) {
    return name + Words({static_cast<std::uint32_t>(content.size())}) + content;
}

std::string StreamList(const std::string& kind, std::uint32_t rate, std::uint32_t sampleSize,
                       const std::string& format) {
    // The 1 before the rate is the scale that divides it, so a rate of 1 means one picture a
    // second and kToneRate means that many samples a second.
    const std::string header = kind + Words({0, 0, 0, 0, 1, rate, 0, 0, 0, 0, sampleSize, 0, 0});
    return Chunk("LIST", "strl" + Chunk("strh", header) + Chunk("strf", format));
}

// An uncompressed square AVI file with a picture a second. The lower half of each is white; the
// upper half is red, then green, then blue. A tone sounds in the last of the three seconds.
std::string MakeMovie() {
    // A row takes 16 * 3 = 48 bytes, a multiple of four, so it needs no padding. The positive
    // height means that rows run from the bottom up, which is why the second half of the data is
    // the upper half of the picture.
    const std::string pictureFormat = Words({40, kSide, kSide, 1 | 24 << 16, 0, 0, 0, 0, 0, 0});
    const std::string soundFormat = Words({1 | 1 << 16, kToneRate, 2 * kToneRate, 2 | 16 << 16});
    const std::string header = Words({1000000, 0, 0, 0, 3, 0, 2, 0, kSide, kSide, 0, 0, 0, 0});
    std::string content = "movi";
    for (int second = 0; second < 3; ++second) {
        std::string picture(kSide * kSide * 3, '\xff');
        for (std::size_t i = picture.size() / 2; i < picture.size(); ++i) {
            // Bytes come in the order blue, green, red. In second 0 the remainder 2 is lit, which
            // is red; in second 1 it is green and in second 2 blue.
            picture[i] = static_cast<int>(i % 3) == 2 - second ? '\xff' : '\0';
        }
        const auto sound = second == 2 ? Tone(1) : std::vector<std::int16_t>(kToneRate);
        // Stream 00 is the picture and 01 the sound, in the order in which their lists stand in
        // the header. Each second's picture is followed by its sound.
        content += Chunk("00db", picture);
        content += Chunk("01wb", {reinterpret_cast<const char*>(sound.data()), 2 * sound.size()});
    }
    const std::string streams =
        StreamList("vids", 1, 0, pictureFormat) + StreamList("auds", kToneRate, 2, soundFormat);
    return Chunk("RIFF", "AVI " + Chunk("LIST", "hdrl" + Chunk("avih", header) + streams) +
                             Chunk("LIST", content));
}

class MoviePlayerTest : public AppTest {
protected:
    MoviePlayerTest() {
        // The options must be set before Start. A window of 80 by 40 leaves the square movie 20
        // pixels of black on either side when it is fitted.
        options.width = 80;
        options.height = 40;
        files.Write("Movies/intro.avi", MakeMovie());
    }

    void StartWithGraphics() {
        options.graphics = true;
        Start();
    }

    // How loud the last of the frames is.
    float PlayFor(float seconds) {
        float loudness = 0;
        for (int frame = 0; frame < Math::RoundToInt(seconds / kStep); ++frame) {
            Step();
            // Asks for one step of sound after each step, so sound and picture advance together.
            loudness = Listen(kStep).Both();
        }
        return loudness;
    }

    // Such as "rg" for yellow.
    static std::string LitChannels(int x, int y) {
        const Color color = Graphics::ReadScreenPixel(x, y);
        // The bool serves as the repeat count, giving the letter once or not at all. Braces in
        // place of the parentheses would build a string of two characters.
        return std::string(color.r > 0.5f, 'r') + std::string(color.g > 0.5f, 'g') +
               std::string(color.b > 0.5f, 'b');
    }
};

TEST_F(MoviePlayerTest, ShowsAndSoundsInStepWhileTheGameIsHeld) {
    StartWithGraphics();
    AudioDevice::SetOutput(AudioDevice::Output::Loopback);
    auto& music = SceneObject::Create("Music").Add<AudioSource>();
    // Two seconds of music are fewer than the movie's three, so it can still be playing afterwards
    // only if it was held meanwhile.
    music.SetClip(std::make_shared<AudioClip>(Tone(2), 1, kToneRate));
    music.Play();
    EXPECT_GT(PlayFor(0.1f), 0.1f);
    const float gameTime = Clock::Time();

    MoviePlayer::Play("Movies/intro.avi", Controls::Hidden);
    // Silence here means that the music is held, since the movie's own tone begins in its third
    // second.
    EXPECT_LT(PlayFor(0.5f), 0.001f);
    EXPECT_EQ(LitChannels(40, 30), "r");
    EXPECT_EQ(LitChannels(40, 10), "rgb");
    EXPECT_LT(PlayFor(1.4f), 0.001f);
    EXPECT_EQ(LitChannels(40, 30), "g");
    // The movie is now at about 2.1 seconds, within the blue picture and the tone. After the next
    // 0.8 it is at 2.9, just short of its end.
    EXPECT_GT(PlayFor(0.2f), 0.1f);
    EXPECT_EQ(LitChannels(40, 30), "b");
    PlayFor(0.8f);
    EXPECT_TRUE(MoviePlayer::IsPlaying());
    EXPECT_EQ(Clock::Time(), gameTime);

    EXPECT_GT(PlayFor(0.5f), 0.1f);
    EXPECT_FALSE(MoviePlayer::IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(MoviePlayerTest, ScalesOntoBlack) {
    StartWithGraphics();
    const std::pair<Scaling, const char*> cases[] = {{Scaling::Stretch, "r"},
                                                     {Scaling::Default, ""},
                                                     {Scaling::AspectFill, "r"},
                                                     {Scaling::AspectFit, ""}};
    for (const auto& [scaling, edge] : cases) {
        MoviePlayer::Play("Movies/intro.avi", Controls::Hidden, scaling);
        Step();
        // The fitted picture spans x from 20 to 60, so 18 lies in the black border and 22 in the
        // picture. Filling scales it to 80 by 80 and cuts off above and below, which leaves red at
        // both points.
        EXPECT_EQ(LitChannels(18, 35), edge);
        EXPECT_EQ(LitChannels(22, 35), "r");
    }
}

TEST_F(MoviePlayerTest, TheControlModeSaysWhatSkips) {
    Start();
    const std::tuple<Controls, bool, bool> cases[] = {{Controls::Full, false, true},
                                                      {Controls::Minimal, false, true},
                                                      {Controls::CancelOnInput, true, true},
                                                      {Controls::Hidden, false, false}};
    const auto skips = [&](Controls controls, const InputEvent& event) {
        MoviePlayer::Play("Movies/intro.avi", controls);
        // Keys and touches from the round before are still held, so they are let go first.
        // Otherwise the event might not count as a new press.
        Input::Post(ReleaseAllEvent{});
        Step();
        Input::Post(event);
        Step();
        return !MoviePlayer::IsPlaying();
    };
    for (const auto& [controls, byTap, byEscape] : cases) {
        EXPECT_EQ(skips(controls, TouchEvent{}), byTap);
        EXPECT_EQ(skips(controls, KeyEvent{Key::Escape}), byEscape);
    }
}

TEST_F(MoviePlayerTest, ABadMovieWarnsAndTheGameGoesOn) {
    Start();
    files.Write("../outside.avi", MakeMovie());
    files.Write("noise.mp4", "no movie at all");
    // The first 100 bytes end right after the opening of the first stream list, before any stream
    // is described.
    files.Write("torn.avi", MakeMovie().substr(0, 100));
    // The playlist names a movie that does exist, so it has to be refused for what it is and not
    // for a missing file.
    files.Write("playlist.mp4", "ffconcat version 1.0\nfile Movies/intro.avi\n");
    for (const char* path : {"missing.mp4", "", "../outside.avi", "http://127.0.0.1/a.mp4",
                             "noise.mp4", "torn.avi", "playlist.mp4"}) {
        MoviePlayer::Play(path, Controls::Hidden);
        EXPECT_FALSE(MoviePlayer::IsPlaying()) << path;
        EXPECT_TRUE(TakeWarning(path));
    }

    // A full path into the folder for persistent data is accepted, unlike the path above that
    // climbs out with dots.
    const std::filesystem::path downloaded = AppPaths::Persistent() / "new.avi";
    Files::Write(downloaded, MakeMovie());
    MoviePlayer::Play(downloaded.string(), Controls::Hidden);
    EXPECT_TRUE(MoviePlayer::IsPlaying());
}

} // namespace
} // namespace Vesk::Testing
