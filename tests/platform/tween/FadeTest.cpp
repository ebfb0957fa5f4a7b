/*
 * Checks fades by what ends up on the screen and in the scene: an object's material, a tree of
 * widgets, and the layer that colours the whole view. The fixture sets up a camera and a white
 * wall at distance 2, so whatever fades in front of the wall blends towards white. The tests start
 * a tween, step the application by whole frames and then read pixels or alphas.
 */
#include "platform/tween/CameraFade.h"

#include "platform/render/Camera.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/core/UIWidget.h"
#include "support/AppTest.h"
#include "support/Pixels.h"

namespace Vesk {
namespace {

using Testing::LooksLike;
using Testing::PixelAt;

// A white wall fills the view.
class FadeTest : public Testing::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        SceneObject::Create("Camera").Add<Camera>();
        AddWall(2);
    }

    MeshRenderer& AddWall(float distance, SceneObject* parent = nullptr) {
        auto& wall = SceneObject::Create("Wall", parent).Add<MeshRenderer>();
        wall.Owner().SetPosition({0, 0, distance});
        wall.Owner().SetLocalScale({50, 50, 1});
        wall.SetMesh(PrimitiveMesh(Primitive::Quad));
        wall.SetSharedMaterial(Material::Create("Unlit"));
        return wall;
    }
};

TEST_F(FadeTest, FadesAChildsOwnCopyOfItsMaterial) {
    SceneObject& house = SceneObject::Create("House");
    const std::shared_ptr<Material> shared = AddWall(1, &house).SharedMaterial();
    shared->SetMainColor(Color::kRed);
    // One step of a linear fade over four leaves alpha at 0.75, so red over the white wall gives
    // full red with 0.25 green and blue.
    Tweens::FadeTo(house, {.alpha = 0.0f, .time = 4 * kStep, .ease = Ease::Linear});
    Step();
    EXPECT_THAT(PixelAt(0.5f, 0.5f), LooksLike({1, 0.25f, 0.25f}));
    // The child fades through a material of its own, so other users of the shared one keep full
    // alpha.
    EXPECT_EQ(shared->MainColor().a, 1);
}

TEST_F(FadeTest, FadesAWidgetOnceHoweverDeep) {
    auto& outer = SceneObject::Create("Outer").Add<UIWidget>();
    const auto& inner = SceneObject::Create("Inner", &outer.Owner()).Add<UIWidget>();
    Tweens::FadeTo(outer.Owner(), {.alpha = 0.5f, .time = 0});
    Step();
    // Halving the inner widget as well would multiply to 0.25.
    EXPECT_EQ(inner.FinalAlpha(), 0.5f);
}

TEST_F(FadeTest, TheLayerCoversTheScreenUntilRemoved) {
    CameraFade::Add(Color::kBlue);
    Step();
    EXPECT_THAT(PixelAt(0.01f, 0.99f), LooksLike(Color::kWhite));
    CameraFade::FadeTo({.amount = 0.5f, .time = 0});
    Step();
    EXPECT_THAT(PixelAt(0.01f, 0.99f), LooksLike({0.5f, 0.5f, 1}));
    CameraFade::Remove();
    Step();
    EXPECT_THAT(PixelAt(0.01f, 0.99f), LooksLike(Color::kWhite));
}

TEST_F(FadeTest, FadingFromBlackCoversAtOnceDespiteADelay) {
    // Delay and time add up to three steps: black still covers after the first and is gone after
    // the third.
    CameraFade::FadeFrom({.alpha = 1.0f, .time = kStep, .delay = 2 * kStep});
    Step();
    EXPECT_THAT(PixelAt(0.99f, 0.01f), LooksLike(Color::kBlack));
    Step(2);
    EXPECT_THAT(PixelAt(0.99f, 0.01f), LooksLike(Color::kWhite));
}

} // namespace
} // namespace Vesk
