/*
 * Checks the maths helpers at their edges: halves, overflow, NaN, zero lengths, opposite
 * directions and singular matrices. Results that pass through rounding are mostly compared with a
 * tolerance, while defined answers such as a saturated integer or a missed ray are compared
 * exactly. Together the tests fix the conventions: +x is right, +y up and +z forward.
 */
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Frustum.h"
#include "platform/math/Noise.h"
#include "platform/math/Random.h"

#include "support/Near.h"

#include <set>

namespace Vesk {
namespace {

using namespace Math;
using Testing::Near;

TEST(Scalar, RoundsHalvesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(ToInt(-1.9), -1);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt64(-INFINITY), std::numeric_limits<std::int64_t>::min());
}

TEST(Scalar, WrapsAngles) {
    EXPECT_EQ(Mod(-90.0f, 360.0f), 270);
    // Adding 360 to -1e-9 rounds to 360 itself, which is outside the range, so 0 is expected.
    EXPECT_EQ(Mod(-1e-9f, 360.0f), 0);
    EXPECT_EQ(Mod(5.0f, 0.0f), 0);
    EXPECT_EQ(Mod(std::numeric_limits<int>::min(), -1), 0);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    // The short way from 10 to 350 is -20, and the factor 2 is held to 1, giving -10 and not -30.
    EXPECT_EQ(LerpAngle(10, 350, 2), -10);
    EXPECT_EQ(PingPong(7, 5), 3);
}

TEST(Scalar, SmoothDampArrivesWithoutOvershooting) {
    float value = 0;
    // At this speed one step of 0.02 would cover the whole distance of 10.
    float velocity = 500;
    for (int frame = 0; frame < 100; ++frame) {
        value = SmoothDamp(value, 10, velocity, 0.3f, 0.02f);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 0.01);
}

TEST(Vector, HandlesDegenerateDirections) {
    EXPECT_EQ(Normalized(Vector3(1e-6f, 0, 0)), kZero);
    // The length is blended as well: halfway between 1 and 3 is 2, and 2 * cos 45° is 1.41421.
    EXPECT_THAT(Slerp(kRight, kForward * 3.0f, 0.5f), Near(Vector3(1.41421f, 0, 1.41421f)));
    EXPECT_THAT(Slerp(kRight, kLeft, 1), Near(kLeft));
    EXPECT_NEAR(Slerp(kRight, kLeft, 0.5f).y, 0, 1e-5);
    EXPECT_NEAR(SignedAngle(kForward, kLeft, kUp), -90, 1e-4);
}

TEST(Quaternion, FollowsTheEulerConvention) {
    EXPECT_THAT(FromEuler(0, 90, 0) * kForward, Near(kRight));
    EXPECT_THAT(FromEuler(90, 0, 0) * kForward, Near(kDown));
    // The turns apply in the order z, x, y: right goes to up, then to forward, then back to right.
    EXPECT_THAT(FromEuler(90, 90, 90) * kRight, Near(kRight));
    EXPECT_THAT(ToEuler(FromEuler(-30, -45, 370)), Near(Vector3(330, 315, 10)));
    // With x at 90 or -90 the y and z turns share an axis, and 130 has an equivalent set of
    // angles, so the rotations are compared and not the angles.
    for (const Vector3 angles : {Vector3(90, 40, 10), Vector3(-90, 40, 10), Vector3(130, 0, 5)}) {
        EXPECT_TRUE(NearlyEqual(FromEuler(ToEuler(FromEuler(angles))), FromEuler(angles)));
    }
}

TEST(Quaternion, LooksAlongAnyDirection) {
    for (const Vector3 direction : {kUp, kDown, kBack, Normalized(Vector3(1, 2, -3))}) {
        EXPECT_THAT(LookRotation(direction) * kForward, Near(direction));
    }
    EXPECT_THAT(LookRotation(kBack) * kUp, Near(kUp));
    EXPECT_EQ(LookRotation(kZero), kIdentity);
}

TEST(Matrix, InvertsAndDecomposesAPose) {
    const Vector3 position(1, 2, 3);
    const Quaternion rotation = FromEuler(10, 20, 30);
    const Vector3 scale(-2, 3, 4);
    const Matrix4 pose = Compose(position, rotation, scale);
    EXPECT_THAT(TransformPoint(ComposeInverse(position, rotation, scale) * pose, kOne), Near(kOne));

    Vector3 foundPosition{};
    Quaternion foundRotation{};
    Vector3 foundScale{};
    Decompose(pose, foundPosition, foundRotation, foundScale);
    EXPECT_THAT(foundScale, Near(scale));
    EXPECT_TRUE(NearlyEqual(foundRotation, rotation));
    EXPECT_EQ(Inverse(Compose(position, rotation, kZero)), Matrix4(0.0f));
}

TEST(Geometry, FrustumsAndRaysMeetBoxesAndPlanes) {
    const Frustum frustum = Frustum::FromMatrix(Perspective(90, 1, 1, 100));
    // With a 90 degree view the half-width at depth 10 is 10. The box has a half-size of 1, so it
    // spans 9.5 to 11.5 and reaches in; the next one spans 12 to 14.
    EXPECT_TRUE(frustum.Intersects({{10.5f, 0, 10}, kOne}));
    EXPECT_FALSE(frustum.Intersects({{13, 0, 10}, kOne}));
    EXPECT_FALSE(frustum.Contains({0, 0, -5}));

    const Ray ray({0, 5, 0}, {0, -2, 0});
    // The answer is a distance, 5 - 1 = 4, whatever the length of the direction given.
    EXPECT_EQ(Plane::FromPoint(kUp, kOne).Raycast(ray), 4);
    EXPECT_EQ(Plane::FromPoint(kRight, kOne).Raycast(ray), std::nullopt);
    EXPECT_EQ((Bounds{kZero, kOne}.Raycast(ray)), 4);
    EXPECT_EQ((Bounds{{0, 9, 0}, kOne}.Raycast(ray)), std::nullopt);
}

TEST(Curve, SortsKeysHoldsEndsAndUsesSlopes) {
    Curve curve{{4, 8, 2, 2}, {0, 0, 2, 2}};
    EXPECT_EQ(curve.AddKey(Keyframe{4, 1}), -1);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 2);
    EXPECT_EQ(curve.Evaluate(9), 8);
    EXPECT_EQ(curve.Evaluate(NAN), 0);
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    // An infinite slope makes a step: 3 holds until the key at 1.
    EXPECT_EQ((Curve{{0, 3, 0, kInfinity}, {1, 5}}.Evaluate(0.9f)), 3);
}

TEST(Color, ReadsAndWritesHex) {
    EXPECT_EQ(Color::FromHex("#ff8000")->ToHex(), "FF8000FF");
    for (const char* bad : {"ff80", "ff80zz", "-12345", ""}) {
        EXPECT_EQ(Color::FromHex(bad), std::nullopt);
    }
    // Parts are clamped to 0..1, NaN counts as 0, and 0.5 gives 127.5, rounded to 128, which is 80
    // in hex.
    EXPECT_EQ((Color{2, -1, NAN, 0.5f}.ToHex()), "FF000080");
}

TEST(Random, RepeatsWhenSeededAndExcludesTheUpperInteger) {
    Random::Seed(7);
    const float first = Random::Value();
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(Random::Range(-1, 2));
        ASSERT_LE(Length(Random::InsideUnitSphere()), 1.0001f);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    Random::Seed(7);
    EXPECT_EQ(Random::Value(), first);
}

TEST(Noise, IsContinuousAcrossZeroAndSafeAnywhere) {
    EXPECT_NEAR(Noise({-0.001f, 0.3f, 0.6f}), Noise({0.001f, 0.3f, 0.6f}), 0.01);
    EXPECT_NE(Noise({0.4f, 0.3f, 0.6f}), Noise({1.4f, 0.3f, 0.6f}));
    EXPECT_TRUE(IsFinite(Noise({1e30f, NAN, 0})));
}

} // namespace
} // namespace Vesk
