/*
 * Checks particle effects in two ways: by counting and locating the particles of a running system,
 * and by reading pixels of what an emitter or a trail has drawn. ParticlesTest writes its effects
 * as JSON templates and instantiates them, so the fields pass through loading as well.
 * EffectPictureTest puts one effect before an orthographic camera and samples colours at world
 * positions. Pixels show the last frame drawn, so a change needs a step before it is read.
 */
#include "platform/assets/Assets.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/WeaponTrail.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/materials/Material.h"
#include "platform/render/textures/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "support/AppTest.h"
#include "support/Near.h"

namespace Vesk::Testing {
namespace {

class ParticlesTest : public AppTest {
protected:
    // The counter gives each effect its own file name, so two in one test do not overwrite each
    // other. Doubled braces are literal ones to fmt, and the fields land as the value of
    // "ParticleSystem".
    ParticleSystem& Make(std::string_view fields, SceneObject* parent = nullptr) {
        const std::string name = fmt::format("Effect{}", ++_made);
        files.Write(fmt::format("BuiltIn/{}.json", name),
                    fmt::format(R"({{"components": {{"ParticleSystem": {}}}}})", fields));
        return *Assets::Load<Template>(name)->Root().Instantiate(parent).Get<ParticleSystem>();
    }

    void SetUp() override { Start(); }

private:
    int _made = 0;
};

TEST_F(ParticlesTest, OneCycleWaitsBurstsEmitsAndEndsWithItsLastParticle) {
    auto& system = Make(R"({"loop": false, "delay": 0.2, "duration": 0.5, "burst": 5, "rate": 21,
                            "lifetime": [1, 1.2]})");
    StepSeconds(0.1f);
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_TRUE(system.Particles().empty());
    StepSeconds(0.9f);
    // The cycle runs from 0.2 to 0.7 seconds: 5 from the burst and 10 from 0.5 × 21 = 10.5. The
    // half keeps the count clear of rounding, and at 0.8 seconds old none has died yet.
    EXPECT_EQ(system.Particles().size(), 15u);
    EXPECT_TRUE(system.IsPlaying());
    StepSeconds(1);
    // The last particle is born by 0.7 and lives at most 1.2 seconds, so by 2.0 the system has run
    // out.
    EXPECT_FALSE(system.IsPlaying());

    system.Owner().SetActive(false);
    system.Owner().SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(ParticlesTest, CommandsReachChildrenAndPlayingAgainDoesNotRestart) {
    auto& parent = Make(R"({"playOnAwake": false})");
    auto& child = Make(R"({"playOnAwake": false, "burst": 3, "rate": 0})", &parent.Owner());
    parent.Play(ParticleSystem::Reach::Self);
    EXPECT_FALSE(child.IsPlaying());
    for (int frame = 0; frame < 5; ++frame) {
        // Called in every frame, yet the child must burst just once: 3 particles, not 15. Stop
        // then leaves them alive, and Clear removes them.
        parent.Play();
        Step();
    }
    parent.Stop();
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_EQ(child.Particles().size(), 3u);
    parent.Clear();
    EXPECT_TRUE(child.Particles().empty());
}

TEST_F(ParticlesTest, WorldSpaceParticlesStayBehindAndFall) {
    auto& system = Make(R"({"worldSpace": true, "burst": 1, "rate": 0, "lifetime": 5, "gravity": 1,
                            "direction": [1, 0, 0], "angle": 0, "speed": 2})");
    system.Owner().SetPosition({0, 10, 0});
    Step();
    // The burst has already happened at height 10, so moving the emitter now must not carry the
    // particle along.
    system.Owner().SetPosition({50, 50, 50});
    StepSeconds(1);
    // Speed 2 for one second gives x = 2, and falling takes 9.81 / 2 from 10, leaving about 5.1.
    // The tolerance absorbs the error of moving in steps.
    EXPECT_THAT(system.Particles()[0].position, Near({2, 5.1f, 0}, 0.15f));
    EXPECT_TRUE(system.WorldBounds().Contains(system.Particles()[0].position));
}

TEST_F(ParticlesTest, ExtremeFieldsStayWithinTheLimit) {
    // Each value strains a different computation: huge counts, a cycle of no length, and a
    // direction that cannot be normalized.
    auto& system = Make(R"({"rate": 1e30, "duration": 0, "burst": 2000000000, "maxParticles": 50,
                            "prewarm": true, "direction": [0, 0, 0]})");
    Step(3);
    EXPECT_EQ(system.Particles().size(), 50u);
}

class EffectPictureTest : public GraphicsTest {
protected:
    // An effect in front of a camera that shows 4 units above and below the origin.
    template <typename Effect>
    Effect& Show() {
        SceneObject& eye = SceneObject::Create("Eye");
        eye.SetPosition({0, 0, -5});
        auto& camera = eye.Add<Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(4);
        // On black, whatever a channel reads was put there by the effect.
        camera.SetBackgroundColor(Color::kBlack);
        auto& effect = SceneObject::Create("Effect").Add<Effect>();
        effect.SetSharedMaterial(Material::Create("Effects/Blended"));
        return effect;
    }

    static Color ColorAt(float x, float y) {
        const Image screen = Graphics::ReadScreen();
        // The view is 8 units high, so a screen of 720 rows has 90 pixels to a unit, and (2.4,
        // 1.4) lies 216 right of and 126 above the middle.
        const float unit = static_cast<float>(screen.Height()) / 8;
        return screen.Pixel(screen.Width() / 2 + Math::RoundToInt(x * unit),
                            screen.Height() / 2 + Math::RoundToInt(y * unit));
    }
};

TEST_F(EffectPictureTest, AnEmitterDrawsTheParticlesWrittenBackToIt) {
    auto& emitter = Show<ParticleEmitter>();
    emitter.speed = {0, 0};
    emitter.SetEmitting(false);
    emitter.Emit(2);
    // A copy, so the edits reach the emitter only through SetParticles. Emission is off, which
    // leaves exactly the two particles asked for.
    std::vector particles(emitter.Particles().begin(), emitter.Particles().end());
    particles[1].position = {2, 1, 0};
    particles[1].color = Color::kGreen;
    emitter.SetParticles(particles);
    Step();
    EXPECT_GT(ColorAt(0, 0).r, 0.9f);
    // Near the corner of a unit square around (2, 1), while x = 2.6 is just outside it.
    // Subtracting red tells green from white.
    EXPECT_GT(ColorAt(2.4f, 1.4f).g - ColorAt(2.4f, 1.4f).r, 0.9f);
    EXPECT_LT(ColorAt(2.6f, 1).g, 0.1f);

    emitter.ClearParticles();
    Step();
    EXPECT_LT(ColorAt(0, 0).r, 0.1f);
}

TEST_F(EffectPictureTest, ATrailFadesBehindItsBladeUntilDeactivated) {
    auto& trail = Show<WeaponTrail>();
    for (int frame = -20; frame <= 10; ++frame) {
        trail.Owner().SetPosition({static_cast<float>(frame) * 0.2f, 0, 0});
        Step();
    }
    // The blade stops at x = 2 and the trail fades evenly by 0.4 per unit: 0.8 at half a unit
    // behind, 0.2 at two units, and nothing past 2.5.
    EXPECT_NEAR(ColorAt(1.5f, 0.5f).r, 0.8f, 0.05f);
    EXPECT_NEAR(ColorAt(0, 0.5f).r, 0.2f, 0.05f);
    EXPECT_LT(ColorAt(-1, 0.5f).r, 0.01f);

    trail.Deactivate();
    Step();
    EXPECT_LT(ColorAt(1.5f, 0.5f).r, 0.01f);
}

} // namespace
} // namespace Vesk::Testing
