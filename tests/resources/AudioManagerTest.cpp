/*
 * Plays a short generated tone through the audio manager and checks loudness, reuse, the cap,
 * placing and muting. Sounds are lent from a pool and come back when their clip ends, so many
 * checks first let two clip lengths pass. One group measures the mixed output over a loopback
 * device, while the others look at the audio objects themselves. The last test plays nothing and
 * checks which sounds interface events ask the scripts for.
 */
#include "resources/audio/AudioManager.h"

#include "platform/audio/AudioDevice.h"
#include "platform/scene/SceneGraph.h"
#include "platform/widgets/events/PointerListener.h"
#include "resources/ResManager.h"
#include "resources/ResourcesTest.h"
#include "resources/audio/AudioObject.h"
#include "support/Near.h"
#include "support/Sound.h"

namespace Vesk::Testing {
namespace {

class AudioManagerTest : public ResourcesTest {
protected:
    static constexpr float kLength = 0.5f;

    void SetUp() override {
        files.Write("BuiltIn/Beep.wav", ToneFile(kLength));
        Boot();
    }

    static Ref<AudioObject> Beep(SceneObject* parent = nullptr) {
        return AudioManager::PlaySound("Beep", parent, 0);
    }

    float LoudnessOf(std::string_view script) {
        // Waiting two clip lengths lets earlier one-shot sounds end. The first two recordings are
        // thrown away, so the result holds neither what came before the script nor the moment of
        // the change.
        StepSeconds(2 * kLength);
        Listen(0.05f);
        RunScript(script);
        Step();
        Listen(0.05f);
        return Listen(0.1f).Both();
    }
};

TEST_F(AudioManagerTest, EffectsAreHeardAtTheirVolumeUnlessMutedOrOff) {
    AudioDevice::SetOutput(AudioDevice::Output::Loopback);
    const std::string play = " AudioManager:Play2DSound('Beep') ";
    const float full = LoudnessOf(play);
    EXPECT_GT(full, 0.2f);
    // The volume is set after the sound has begun and leaves that one alone; the next sound is the
    // first at half. Mute, in contrast, silences a sound that is already playing.
    EXPECT_NEAR(LoudnessOf(play + "AudioManager:SetFxVolume(0.5)"), full, 0.02f);
    EXPECT_NEAR(LoudnessOf(play), full / 2, 0.02f);
    EXPECT_LT(LoudnessOf(play + "AudioManager:Mute(true)"), 0.001f);
    EXPECT_LT(LoudnessOf(play), 0.001f);
    // A sound made with CreateAudioI is heard in full, whatever the effect volume and the mute
    // switch say. It loops, so it has to be destroyed before the next silence can be measured.
    EXPECT_NEAR(LoudnessOf("own = AudioManager:CreateAudioI('Beep', true)"), full, 0.02f);
    EXPECT_LT(LoudnessOf("AudioManager:DestroyAudio(own) AudioManager:Mute(false)"
                         "AudioManager:EnableFx(false)" +
                         play),
              0.001f);
}

TEST_F(AudioManagerTest, ASoundComesBackAfterItsDelayAndItsClip) {
    const Ref<AudioObject> late = AudioManager::PlaySound("Beep", nullptr, 0.5f);
    const Ref<AudioObject> own = AudioManager::CreateAudio("Beep", false);
    const Ref<AudioObject> looping = AudioManager::CreateAudio("Beep", true);
    // The delay and the clip take 0.5 seconds each, so the late sound is still out at 0.96 and
    // back at 1.06.
    StepSeconds(0.96f);
    EXPECT_TRUE(late->IsPlaying());
    StepSeconds(0.1f);
    // A missing clip must not use up a pooled sound. After it the pool lends the sound that came
    // back last, then the one before, and never the looping one, which is still playing.
    EXPECT_EQ(AudioManager::PlaySound("Missing", nullptr, 0), nullptr);
    EXPECT_EQ(Beep(), late);
    EXPECT_EQ(Beep(), own);
    EXPECT_NE(Beep(), looping);
}

TEST_F(AudioManagerTest, TheCapCountsExactlyWhatIsLent) {
    RunScript("AudioManager:SetMaxAudioCount(1)");
    SceneObject& monster = SceneObject::Create("Monster");
    // With a cap of 1 two sounds go out and the third is refused.
    EXPECT_TRUE(Beep(&monster) && Beep(&monster));
    EXPECT_FALSE(Beep());
    // Destroying the entity takes its sounds with it, and they must stop counting as lent.
    monster.DestroyNow();
    const Ref<AudioObject> first = Beep();
    // Sounds that scripts create for themselves do not count when made, so their coming back must
    // not lower the count either.
    RunScript("for i = 1, 5 do AudioManager:CreateAudioI('Beep') end");
    StepSeconds(2 * kLength);
    // This sound has already come back by itself. Returning it twice and then destroying it must
    // not free places that were never taken, so again exactly two can be lent.
    AudioManager::ReturnFx(first.Get());
    first->Owner().DestroyNow();
    EXPECT_TRUE(Beep() && Beep());
    EXPECT_FALSE(Beep());
}

// An entity's sound takes the entity's place within the entity's own parent, and the mute switch
// reaches only the sounds that no entity holds.
TEST_F(AudioManagerTest, ASoundUnderAnEntityTakesItsLocalPlaceAndKeepsItsMute) {
    SceneObject& cart = SceneObject::Create("Cart");
    cart.SetPosition({10, 0, 0});
    SceneObject& rider = SceneObject::Create("Rider", &cart);
    rider.SetLocalPosition({0, 2, 0});
    Beep();
    AudioManager::Mute(true);
    StepSeconds(2 * kLength);
    const Ref<AudioObject> lent = Beep(&rider);
    // The rider stands at 10, 2, 0 in the world, but the sound gets its local 0, 2, 0. The cart
    // has no parent, so for it both places are the same.
    EXPECT_THAT(lent->Owner().Position(), Near({0, 2, 0}));
    EXPECT_THAT(Beep(&cart)->Owner().Position(), Near({10, 0, 0}));
    const Ref<AudioObject> free = Beep();
    // The sound took over the mute state in force when it was lent, and later switching does not
    // reach it.
    EXPECT_TRUE(lent->GetMute());
    AudioManager::Mute(false);
    EXPECT_TRUE(lent->GetMute());
    EXPECT_FALSE(free->GetMute());
    AudioManager::Mute(true);
    lent->SetMute(false);
    AudioManager::Mute(true);
    EXPECT_FALSE(lent->GetMute());
    EXPECT_TRUE(free->GetMute());
    StepSeconds(2 * kLength);
    // After its clip the sound is back under the pool's own object and no longer tied to the
    // rider.
    EXPECT_EQ(lent->Owner().Path(), "AudioObjects/audio");
}

TEST_F(AudioManagerTest, InterfaceEventsAskTheScriptsForSounds) {
    files.Write("BuiltIn/Button.json", R"({"components": {"LuaPlaySound": [
        {"audioName": "click", "volume": 0.5, "delay": 2}, {"audioName": "on", "trigger": "OnEnable"},
        {"audioName": "over", "trigger": "OnMouseOver"}, {"audioName": "up", "trigger": "OnRelease"},
        {"audioName": "never", "enabled": false}]}})");
    // The function has to exist before the button is made, because the OnEnable sound is asked for
    // during instantiation. It writes the delay only for a volume below 1.
    RunScript(R"(heard = ""
                 function LuaUIPlaySound(name, volume, delay)
                     heard = heard .. name .. (volume < 1 and delay .. " " or " ")
                 end)");
    // Each listener gets the whole sequence before the next one does, so the names come grouped by
    // component. A repeated hover is ignored until OnSelect(false) ends the first, which makes two
    // "over" from three calls.
    ResManager::Instantiate("Button")->Dispatch<PointerListener>([](PointerListener& listener) {
        listener.OnHover(true);
        listener.OnHover(true);
        listener.OnSelect(false);
        listener.OnHover(true);
        listener.OnPress(true);
        listener.OnPress(false);
        listener.OnClick();
    });
    EXPECT_TRUE(Holds("heard == 'on click2.0 over over up '"));
}

} // namespace
} // namespace Vesk::Testing
