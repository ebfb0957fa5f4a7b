/*
 * Checks the content of the village example rather than its code: that assets load, that the
 * ground can be walked as the level intends, and that actors and lighting look right. The
 * constructor picks the app and its Village level, and tests about drawing choose another level
 * and turn graphics on before their first step. Places are fixed world coordinates, so moving
 * scenery in the level means adjusting them here.
 */
#include "platform/animation/Animator.h"
#include "platform/assets/AppPaths.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/Assets.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "support/AppTest.h"
#include "support/Pixels.h"

namespace Vesk::Testing {
namespace {

namespace fs = std::filesystem;

class VillageArt : public AppTest {
protected:
    VillageArt() {
        options.app = AppPaths::SharedAssets().parent_path() / "examples/village";
        options.level = "Village";
    }

    // Navigation answers in Update, so the request and its answer both fall within this call; the
    // callback writes to a local and must not run later. With no answer the result is false.
    static bool CanWalk(const Vector3& from, const Vector3& to, TagMask tags = kAllTags) {
        bool found = false;
        Navigation::Request({.start = from, .end = to, .enabledTags = tags},
                            [&](PathRequest& answer) { found = !answer.HasFailed(); });
        Navigation::Update();
        return found;
    }
};

TEST_F(VillageArt, EveryAssetLoads) {
    Start();
    const fs::path root = options.app / "BuiltIn";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string file = entry.path().lexically_relative(root).string();
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            // Assets are loaded by path without extension. The name is cut at the first dot of the
            // whole relative path, so a dot in a folder name would cut it too early.
            EXPECT_TRUE(Assets::Load(file.substr(0, file.find('.')))) << file;
        }
    }

    const auto bundle = AssetBundle::FromFile(options.app / "Resources/Extras.zip");
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->Load<Template>("Extras/Chest"));
}

TEST_F(VillageArt, TheGateIsTheOnlyWayIntoTheField) {
    Step(2);
    const Vector3 start{0, 0, -30};
    const Vector3 windmill{29, 2.5f, -11};
    const Vector3 camp{13, 0, 34};
    const Vector3 stoneCircle{-26, 3.5f, 37};
    for (const Vector3& place : {windmill, camp, stoneCircle}) {
        EXPECT_TRUE(CanWalk(start, place)) << place.x;
    }

    constexpr int kClosed = 2;
    // Closes the gate by tagging the ground in a box 5 wide across z 10. The mask then allows
    // every tag except bit 2, which blocks the camp behind the gate but not the windmill on the
    // near side.
    Navigation::TagBox(Bounds::FromSize({0, 1.5f, 10}, {5, 3, 1}), kClosed);
    EXPECT_FALSE(CanWalk(start, camp, ~(1u << kClosed)));
    EXPECT_TRUE(CanWalk(start, windmill, ~(1u << kClosed)));
}

TEST_F(VillageArt, TheShelterHasGroundBelowAndARoofAbove) {
    Step();
    const Vector3 inside{-17, 1.2f, -16};
    // From height 1.2 the ray down may go 2 and the one up 5, each against its own layer alone.
    EXPECT_TRUE(Physics::Raycast({inside, -Math::kUp}, 2, MaskOf(HLayerMask::Ground)));
    EXPECT_TRUE(Physics::Raycast({inside, Math::kUp}, 5, MaskOf(HLayerMask::Roof)));
}

TEST_F(VillageArt, EveryActorRunsAndFallsWithItsWeaponInItsRightHand) {
    Start();
    for (const auto& folder : fs::directory_iterator(options.app / "BuiltIn/Actor")) {
        const std::string path = "Actor/" + folder.path().filename().string() + "/Skeleton";
        SCOPED_TRACE(path);
        SceneObject& actor = Assets::Load<Template>(path)->Root().Instantiate();
        Animator& animator = Require(actor.Get<Animator>());
        // The right hand is on the side of positive x, so a mirrored skeleton fails.
        EXPECT_GT(Require(actor.FindInTree("WuQi_R")).Position().x, 0.2f);

        animator.SetInteger("nMove", 2);
        StepSeconds(0.3f);
        EXPECT_EQ(animator.CurrentState(), "run");

        animator.Play("die");
        StepSeconds(1.5f);
        // A body that has fallen has its head near the ground; a standing one has it well above
        // 0.6.
        EXPECT_LT(Require(actor.FindInTree("HeadTop")).Position().y, 0.6f);
    }
}

TEST_F(VillageArt, TheShowcaseDrawsSkyPavingAndTheChasingMonster) {
    options.level = "Showcase";
    options.graphics = true;
    Step(2);
    const Image screen = Graphics::ReadScreen();
    EXPECT_GT(CountPixels(screen, Color(0.65f, 0.8f, 0.95f), 0.08f), 300) << "sky";
    EXPECT_GT(CountPixels(screen, Color(0.72f, 0.68f, 0.62f), 0.08f), 3000) << "paving";
    EXPECT_GT(CountPixels(screen, Color(0.53f, 0.37f, 0.75f), 0.08f), 30) << "monster";
    // Other colours are counted with a tolerance, this one exactly, and a single pixel fails.
    EXPECT_EQ(CountPixels(screen, Color(1, 0, 1)), 0) << "a material has no shader";
}

TEST_F(VillageArt, AllSixLanternsLightTheSquareOnlyWithDeferredLighting) {
    options.level = "Lanterns";
    options.graphics = true;
    Step(2);
    const Image screen = Graphics::ReadScreen();
    EXPECT_EQ(CountPixels(screen, Color(1, 0, 1)), 0) << "a material has no shader";
    // Forward leaves the blue lantern out, since the ground takes only the four brightest.
    const Vector2 bluePool(0.5f, 0.17f);
    // The pixel is read before the path changes; the forward one needs another frame to be drawn
    // first.
    const Color deferred = PixelAt(bluePool.x, bluePool.y);
    Require(Camera::Main()).SetRenderPath(RenderPath::Forward);
    Step();
    const Color forward = PixelAt(bluePool.x, bluePool.y);
    EXPECT_GT(deferred.b - forward.b, 0.4f);
    // The pool has to be blue, not merely brighter than before.
    EXPECT_GT(deferred.b, deferred.r + 0.3f);
}

} // namespace
} // namespace Vesk::Testing
