/*
 * Checks a fan, a horizontal sector given by apex, width and heading in degrees, through its two
 * membership tests, Contains and ContainsByBearing. The first test compares both with answers
 * worked out by hand. The second takes ContainsByBearing as the reference and holds Contains to it
 * on many random points, crowded around the edges where rounding could split them.
 */
#include "world/scene/Fan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace Vesk::Testing {
namespace {

constexpr float kDegree = 0.017453292f;

// A point at the given bearing, in degrees clockwise from +z, and distance from the apex.
Vector3 AtBearing(Vector3 apex, float degrees, float distance, float height = 0) {
    // Sine goes to x and cosine to z, so 90 degrees points along +x. The bearing is exact only at
    // height 0, since a fan counts height as a turn away from +z.
    return apex + Vector3(std::sin(degrees * kDegree), 0, std::cos(degrees * kDegree)) * distance +
           Vector3(0, height, 0);
}

// A point is inside when its turn from the heading is strictly less than half the width, with
// whole circles ignored. For width 60 and heading 350, bearing 15 is 25 degrees away and inside,
// while 25 is 35 away and outside. At distance 1, a height of 0.9 turns a point by about 42
// degrees, within the 45 allowed, and 1.1 by about 48.
TEST(Fan, TakesWhatTurnsLessThanHalfItsWidthFromItsHeading) {
    const Vector3 apex(1, 0, 2);
    struct Case {
        float width;
        float heading;
        Vector3 point;
        bool inside;
    };
    for (const Case& test : {
             Case{90, 0, AtBearing(apex, 44, 3), true},
             Case{90, 0, AtBearing(apex, -44, 3), true},
             Case{90, 0, AtBearing(apex, 46, 3), false},
             Case{90, 360, AtBearing(apex, 10, 3), true},
             Case{90, -720, AtBearing(apex, 10, 3), true},
             Case{60, 350, AtBearing(apex, 15, 3), true},
             Case{60, 350, AtBearing(apex, 25, 3), false},
             Case{90, 180, AtBearing(apex, -170, 3), true},
             // Height turns a point away from +z, on x's side.
             Case{90, 0, AtBearing(apex, 0, 1, 0.9f), true},
             Case{90, 0, AtBearing(apex, 0, 1, 1.1f), false},
             Case{90, 90, AtBearing(apex, 90, 1, 5), true},
             // The apex itself has the bearing of 90 degrees.
             Case{90, 90, apex, true},
             Case{90, 0, apex, false},
             // No width takes nothing; the full circle all but what lies straight behind.
             Case{0, 0, AtBearing(apex, 0, 3), false},
             Case{360, 0, AtBearing(apex, 179, 3), true},
             Case{360, 0, apex + Vector3(0, 0, -3), false},
             Case{400, 0, apex + Vector3(0, 0, -3), true},
             Case{NAN, 0, AtBearing(apex, 0, 3), false},
         }) {
        const Fan fan(apex, test.width, test.heading);
        EXPECT_EQ(fan.Contains(test.point), test.inside)
            << test.width << " " << test.heading << " " << test.point.x << " " << test.point.y
            << " " << test.point.z;
        EXPECT_EQ(fan.ContainsByBearing(test.point), test.inside);
    }
}

// The quick test and the bearing agree everywhere, and above all on and beside the edges.
TEST(Fan, TellsEveryPointAsItsBearingDoes) {
    // A fixed seed repeats the same sequence on every run, so a failure can be reproduced.
    std::mt19937 random(29);
    std::uniform_real_distribution<float> unit(0, 1);
    const auto between = [&](float low, float high) { return low + (high - low) * unit(random); };
    const float widths[] = {0, 1e-3f, 0.5f, 30, 90, 179.99f, 180, 270, 359.9f, 360, 720, -90};
    int inside = 0;
    int outside = 0;
    for (int round = 0; round < 4000; ++round) {
        const Vector3 apex(between(-20, 20), between(-2, 2), between(-20, 20));
        // Halving the even round steps through all twelve widths; using round itself would reach
        // only every second one.
        const float width =
            round % 2 == 0 ? widths[round / 2 % std::size(widths)] : between(0, 360);
        // Every fifth heading is a multiple of 90 degrees, where sine or cosine is close to zero.
        const float heading =
            round % 5 == 0 ? std::round(between(-4, 4)) * 90 : between(-1000, 1000);
        const Fan fan(apex, width, heading);
        for (int point = 0; point < 50; ++point) {
            // Even points take the edge at plus half the width, odd points the one at minus half.
            const float edge = heading + (point % 2 == 0 ? width : -width) / 2;
            // A third of the points aim exactly at the edge; the others miss it by at most 0.03
            // degrees.
            const float nudge = point % 3 == 0 ? 0 : between(-1e-2f, 1e-2f) * (point % 4);
            const float bearing = point < 40 ? edge + nudge : between(-360, 360);
            const float height = point % 7 == 0 ? between(-3, 3) : 0;
            const float distance = point % 11 == 0 ? between(0, 1e-3f) : between(0, 20);
            const Vector3 at = AtBearing(apex, bearing, distance, height);
            // The reference judges the rounded coordinates, not the bearing asked for, because
            // rounding may carry a point across the edge.
            const bool expected = fan.ContainsByBearing(at);
            ASSERT_EQ(fan.Contains(at), expected)
                << width << " " << heading << " " << at.x << " " << at.y << " " << at.z;
            ++(expected ? inside : outside);
        }
    }
    // Agreement would prove little if nearly all 200,000 points fell on one side.
    EXPECT_GT(inside, 10000);
    EXPECT_GT(outside, 10000);
}

} // namespace
} // namespace Vesk::Testing
