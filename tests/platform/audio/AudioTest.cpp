/*
 * Plays a tone through audio sources and judges them by the loudness of the resulting mix, left
 * and right, rather than by their settings alone. The fixture fixes the clock's step and sends the
 * output to a loopback, from which each frame takes one step's worth of sound, so lengths and
 * delays can be counted in whole frames. A test changes a source or the listener, lets frames pass
 * with Hear and compares what it returns. One test runs with no output at all and counts frames by
 * IsPlaying.
 */
#include "platform/assets/Assets.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/Template.h"
#include "support/LogCapture.h"
#include "support/Sound.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>
#include <sndfile.h>

namespace Vesk::Testing {
namespace {

using AudioDevice::Output;

// A sixteenth of a second, which a float holds exactly, so multiples such as 8 * kStep = 0.5 carry
// no rounding error into the frame counts.
constexpr float kStep = 0.0625f;
// The two limits lie far apart on purpose of the checks: a level between them passes neither as
// silence nor as sound.
constexpr float kSilent = 1e-4f;
constexpr float kAudible = 0.1f;

// A source with a clip of eight frames, and a listener at the origin.
class AudioTest : public testing::Test {
protected:
    AudioTest() {
        Clock::SetFixedStep(kStep);
        AudioDevice::SetOutput(Output::Loopback);
        ears.Add<AudioListener>();
        source.SetClip(std::make_shared<AudioClip>(Tone(8 * kStep), 1, kToneRate));
    }

    ~AudioTest() override {
        // The scene goes first, while the output that its sources played on is still set.
        SceneGraph::Clear();
        AudioDevice::SetOutput(Output::None);
    }

    static void EndFrame() {
        SceneGraph::RunPhase(Hook::AfterFrame);
        Clock::Advance();
    }

    // What the last of these frames sounds like; the mixer fades changes in during the first.
    static Loudness Hear(int frames = 2) {
        Loudness heard{};
        // Every frame's sound is taken, though only the last is returned, so that the mix keeps
        // pace with the clock.
        for (int frame = 0; frame < frames; ++frame) {
            EndFrame();
            heard = Listen(kStep);
        }
        return heard;
    }

    // Members are made before the constructor's body runs, so both objects exist before the output
    // is switched to the loopback.
    SceneObject& ears = SceneObject::Create("Ears");
    AudioSource& source = SceneObject::Create("Source").Add<AudioSource>();
};

TEST_F(AudioTest, VolumeAndMuteShapeTheMix) {
    source.SetLooping(true);
    source.Play();
    const Loudness full = Hear();
    EXPECT_GT(full.left, kAudible);
    EXPECT_NEAR(full.left, full.right, 0.001);

    source.SetVolume(0.25f);
    // Compared with the full level, as the volume is a plain factor on it. The same ratio after
    // unmuting shows that muting left the volume alone.
    EXPECT_NEAR(Hear().left / full.left, 0.25, 0.01);
    source.SetMuted(true);
    EXPECT_LT(Hear().Both(), kSilent);
    EXPECT_TRUE(source.IsPlaying());
    source.SetMuted(false);
    EXPECT_NEAR(Hear().left / full.left, 0.25, 0.01);
}

TEST_F(AudioTest, ALoopGoesOnUntilItIsLifted) {
    source.SetLooping(true);
    source.Play();
    // Twenty frames are two passes of eight and half of a third. Once the loop is lifted, the four
    // frames left of that pass still sound, and then the source ends.
    EXPECT_GT(Hear(20).Both(), kAudible);
    source.SetLooping(false);
    EXPECT_GT(Hear(4).Both(), kAudible);
    EXPECT_LT(Hear(2).Both(), kSilent);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ADelayAndAPauseHoldTheSoundBack) {
    source.PlayDelayed(4 * kStep);
    EXPECT_LT(Hear(4).Both(), kSilent);
    EXPECT_GT(Hear(1).Both(), kAudible);
    // With the frame just heard, four of the clip's eight have now played.
    Hear(3);

    source.Pause();
    // Far longer than the four frames left, so the clip would have run out had the pause not held
    // its place.
    EXPECT_LT(Hear(20).Both(), kSilent);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    // Play goes on from the pause: four more frames sound and the next two are silent. A restart
    // would still be sounding then.
    EXPECT_GT(Hear(4).Both(), kAudible);
    EXPECT_LT(Hear(2).Both(), kSilent);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, APlacedSourceIsHeardFromItsSideAndFadesWithDistance) {
    source.SetLooping(true);
    source.Play();
    source.Owner().SetPosition({-2, 0, 0});
    const Loudness flat = Hear();
    EXPECT_NEAR(flat.left, flat.right, 0.001);

    source.SetSpatialBlend(1);
    const Loudness near = Hear();
    EXPECT_GT(near.left, 2 * near.right);
    source.Owner().SetPosition({-8, 0, 0});
    // Four times as far, from 2 to 8, gives a quarter of the level.
    EXPECT_NEAR(Hear().left / near.left, 0.25, 0.01);

    ears.SetEuler({0, 180, 0});
    const Loudness turned = Hear();
    EXPECT_GT(turned.right, 2 * turned.left);
}

TEST_F(AudioTest, WhateverEndsASourceSilencesIt) {
    const std::function<void(AudioSource&)> endings[] = {
        [](AudioSource& each) { each.Stop(); },
        [](AudioSource& each) { each.SetClip(nullptr); },
        [](AudioSource& each) { each.Owner().SetActive(false); },
        [](AudioSource& each) { each.Owner().DestroyNow(); },
        [](AudioSource& each) { each.Clip()->Discard(); },
    };
    for (const auto& end : endings) {
        // A fresh copy for each ending, as some leave nothing to play again. The fixture's own
        // source stays silent here, so all that is heard is the copy.
        AudioSource& copy = *source.Owner().Instantiate().Get<AudioSource>();
        copy.Play();
        EXPECT_GT(Hear().Both(), kAudible);
        end(copy);
        // Only the mix is read, since the copy may be destroyed by now. Four of its eight frames
        // have passed, so the silence is not just the clip running out.
        EXPECT_LT(Hear().Both(), kSilent);
    }
}

TEST_F(AudioTest, WithNoDeviceSourcesStillEndOnTime) {
    AudioDevice::SetOutput(Output::None);
    Clock::SetTimeScale(0);
    source.PlayDelayed(2 * kStep);
    // Two frames of delay and eight of clip make ten. The source counts as playing after each of 0
    // to 10 ended frames, the delay included, and the eleventh ends it, even with the time scale
    // at 0.
    for (int frame = 0; frame <= 10; ++frame) {
        EXPECT_TRUE(source.IsPlaying()) << frame;
        EndFrame();
    }
    EXPECT_FALSE(source.IsPlaying());
}

void WriteTone(const std::filesystem::path& file, int format) {
    SF_INFO info{.samplerate = kToneRate, .channels = 1, .format = format};
    SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
    const std::vector<std::int16_t> tone = Tone(1);
    // The count is in samples, which equals frames here because there is one channel.
    sf_write_short(sound, tone.data(), std::ssize(tone));
    // Closing completes the file, header included, so it must come before any load.
    sf_close(sound);
}

TEST_F(AudioTest, WavAndOggFilesLoadAndDamagedOnesDoNot) {
    const TestApp app;
    // Written empty just to get a path in the app's folder; WriteTone then fills the file.
    const auto wav = app.Write("BuiltIn/A.wav", "");
    const auto ogg = app.Write("BuiltIn/B.ogg", "");
    WriteTone(wav, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    WriteTone(ogg, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    const auto pooled = Assets::Load<Template>("Model/DefaultAudio");
    AudioSource& player = *pooled->Root().Instantiate().Get<AudioSource>();
    for (const char* name : {"A", "B"}) {
        player.SetClip(Assets::Load<AudioClip>(name));
        ASSERT_TRUE(player.Clip());
        EXPECT_NEAR(player.Clip()->Length(), 1, 0.01);
        player.Play();
        EXPECT_GT(Hear().Both(), kAudible);
    }

    app.Write("BuiltIn/Noise.wav", "no sound at all");
    app.Write("BuiltIn/Headless.wav", Files::Read(wav).substr(0, 44));
    app.Write("BuiltIn/Torn.ogg", Files::Read(ogg).substr(0, 200));
    for (const char* name : {"Noise", "Headless", "Torn"}) {
        EXPECT_FALSE(Assets::Load<AudioClip>(name));
        // Exactly one problem, naming the file. Taking it also empties the list for the next name.
        EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr(name)));
    }
}

} // namespace
} // namespace Vesk::Testing
