// The math helpers in the game's conventions: Euler angles, stepping, looking and blending.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathUtil.h"

using namespace engine;
using namespace engine::math;

namespace {

// Distance between two angles on the circle, in degrees.
float AngleGap(float a, float b) {
    // The difference is wrapped into one turn and the shorter way round is taken: for 359 and 1 it
    // is 358, so the gap is 2.
    const float d = Repeat360(a - b);
    return std::min(d, 360.f - d);
}

::testing::AssertionResult SameAngles(const Vec3& actual, const Vec3& expected) {
    // Angles are compared on the circle, so a reading of 359.9999 still matches an expected 0.
    for (int i = 0; i < 3; ++i)
        if (AngleGap(actual[i], expected[i]) > 1e-3f)
            return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                                 << ") is not (" << expected.x << ", " << expected.y << ", "
                                                 << expected.z << ")";
    return ::testing::AssertionSuccess();
}

} // namespace

// Angles in degrees: what is handed to Euler, and what EulerAngles should give back for that turn.
struct EulerCase {
    Vec3 written;
    Vec3 readBack;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReadsBackTheSameTurnWithEachAngleIn0To360) {
    const Vec3 read = EulerAngles(Euler(GetParam().written));
    EXPECT_TRUE(SameAngles(read, GetParam().readBack));
    // SameAngles takes 360 and 0 as equal, so the half-open range needs a check of its own.
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(read[i], 0.f);
        EXPECT_LT(read[i], 360.f);
    }
}

// Inputs outside the range come back wrapped: -10 reads as 350, and 450 as 90, one full turn less.
INSTANTIATE_TEST_SUITE_P(MathUtil, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}},
                                           EulerCase{{0, 90, 0}, {0, 90, 0}},
                                           EulerCase{{0, -90, 0}, {0, 270, 0}},
                                           EulerCase{{0, -180, 0}, {0, 180, 0}},
                                           EulerCase{{0, 450, 0}, {0, 90, 0}},
                                           EulerCase{{-10, 0, 0}, {350, 0, 0}},
                                           EulerCase{{30, 45, 60}, {30, 45, 60}},
                                           EulerCase{{-45, 200, -30}, {315, 200, 330}},
                                           EulerCase{{0, 0, 90}, {0, 0, 90}}));

TEST(MathUtil, TwoLeftTurnsFaceBackwardsAndReadYaw180) {
    // The two turns add up to -180, which must be read as 180.
    const Quat afterTwo = Euler(0, -90, 0) * Euler(0, -90, 0);
    EXPECT_NEAR(EulerAngles(afterTwo).y, 180.f, 1e-3f);
    EXPECT_TRUE(Approximately(Forward(afterTwo), -kForward));
}

TEST(MathUtil, APositiveYawTurnsForwardToTheRight) {
    // The round trips would still pass if Euler and EulerAngles both had the sign of yaw reversed;
    // comparing with a fixed axis rules that out.
    EXPECT_TRUE(Approximately(Forward(Euler(0, 90, 0)), kRight));
    EXPECT_TRUE(Approximately(Forward(Euler(0, -90, 0)), -kRight));
}

TEST(MathUtil, VectorsAreEqualWhenTheSquaredDifferenceIsBelow1eMinus10) {
    EXPECT_TRUE(Approximately(Vec3{1, 2, 3}, Vec3{1.f + 9e-6f, 2, 3}));    // squared 8.1e-11
    EXPECT_FALSE(Approximately(Vec3{1, 2, 3}, Vec3{1.f + 2e-5f, 2, 3}));   // squared 4e-10
    // Floats near 1 are about 1e-7 apart but far finer near 0, so the limit, a distance of 1e-5,
    // is tried in both places.
    EXPECT_TRUE(Approximately(Vec3{0, 0, 0}, Vec3{7e-6f, 0, 0}));
    EXPECT_FALSE(Approximately(Vec3{0, 0, 0}, Vec3{1.1e-5f, 0, 0}));
}

TEST(MathUtil, MoveTowardsStepsByAtMostTheDeltaAndLandsExactly) {
    const Vec3 start{0, 0, 0}, target{3, 4, 0};   // 5 apart
    Vec3 p = start;
    float previousGap = Distance(p, target);
    // At 0.7 a step the distance of 5 takes eight steps, the last covering only about 0.1. The cap
    // of ten keeps a step that never lands from looping forever.
    for (int i = 0; i < 10 && p != target; ++i) {
        const Vec3 next = MoveTowards(p, target, 0.7f);
        EXPECT_LE(Distance(p, next), 0.7f + 1e-5f);
        EXPECT_LT(Distance(next, target), previousGap);
        previousGap = Distance(next, target);
        p = next;
    }
    EXPECT_EQ(p, target);   // exactly, not approximately
    // With no distance left there is no direction to step in, and the point must come back
    // unchanged instead of being divided by a zero length.
    EXPECT_EQ(MoveTowards(Vec3{1, 1, 1}, Vec3{1, 1, 1}, 0.5f), (Vec3{1, 1, 1}));
    EXPECT_EQ(MoveTowards(2.f, 2.3f, 1.f), 2.3f);
    EXPECT_EQ(MoveTowards(2.f, -5.f, 1.f), 1.f);
    EXPECT_EQ(MoveTowards(Vec3{0.f}, Vec3{1, 0, 0}, 0.f), Vec3{0.f});
}

// One turn from a start vector to a target, with the most that a single step may change the
// direction (maxRadians) and the length (maxMagnitude).
struct RotateCase {
    const char* name;
    Vec3 from;
    Vec3 to;
    float maxRadians;
    float maxMagnitude;
};

class RotateTowardsVector : public ::testing::TestWithParam<RotateCase> {};

TEST_P(RotateTowardsVector, NeverOvershootsAndLandsExactly) {
    const RotateCase& c = GetParam();
    Vec3 v = c.from;
    float angleLeft = Angle(v, c.to);
    float lengthLeft = std::abs(glm::length(v) - glm::length(c.to));
    int steps = 0;
    // The cap turns a rotation that never lands into a failure at the final comparison instead of
    // a hang.
    while (v != c.to && steps < 1000) {
        const Vec3 next = RotateTowards(v, c.to, c.maxRadians, c.maxMagnitude);
        // A vector of almost no length has no direction, so the angle is checked only when both
        // ends have one; the case starting from zero needs this.
        if (glm::length(v) > 1e-6f && glm::length(next) > 1e-6f) {
            // Angle answers in degrees while the step limit is in radians.
            EXPECT_LE(Angle(v, next), glm::degrees(c.maxRadians) + 1e-2f);
        }
        EXPECT_LE(std::abs(glm::length(next) - glm::length(v)), c.maxMagnitude + 1e-4f);
        // The remaining angle and length may stand still but not grow, because one can be finished
        // before the other.
        EXPECT_LE(Angle(next, c.to), angleLeft + 1e-2f);
        EXPECT_LE(std::abs(glm::length(next) - glm::length(c.to)), lengthLeft + 1e-4f);
        angleLeft = Angle(next, c.to);
        lengthLeft = std::abs(glm::length(next) - glm::length(c.to));
        v = next;
        ++steps;
    }
    EXPECT_EQ(v, c.to) << c.name;
}

// Direction and length can finish at different times: "turn and grow" needs 8 steps for its 90
// degrees at 0.2 radians, but 14 to grow from 1 to 5 at 0.3. Opposite directions are a special
// case because their cross product is zero and gives no axis to turn about.
INSTANTIATE_TEST_SUITE_P(
    MathUtil, RotateTowardsVector,
    ::testing::Values(RotateCase{"quarter turn", {0, 0, 1}, {1, 0, 0}, 0.1f, 1.f},
                      RotateCase{"turn and grow", {0, 0, 1}, {0, 5, 0}, 0.2f, 0.3f},
                      RotateCase{"euler angles of a swinging door", {0, 10, 0}, {0, 90, 45}, 0.05f, 90.f},
                      RotateCase{"opposite directions", {1, 0, 0}, {-2, 0, 0}, 0.3f, 0.1f},
                      RotateCase{"from a zero vector", {0, 0, 0}, {0, 0, 30}, 0.1f, 4.f},
                      RotateCase{"shrink only", {0, 0, 10}, {0, 0, 1}, 1.f, 2.f}),
    [](const auto& info) {
        // GoogleTest does not accept spaces in the names of parameterized tests.
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(MathUtil, RotateTowardsForQuaternionsTurnsByAtMostTheDegreesAndLandsExactly) {
    const Quat target = Euler(0, 170, 20);
    Quat q = Identity();
    // The target is about 170 degrees away, so 25 steps of 7 suffice. Equality is by component, so
    // landing on the negated quaternion, though the same rotation, would not end the loop.
    for (int i = 0; i < 100 && !(q == target); ++i) {
        const Quat next = RotateTowards(q, target, 7.f);
        EXPECT_LE(Angle(q, next), 7.f + 1e-2f);
        q = next;
    }
    EXPECT_EQ(q, target);
}

TEST(MathUtil, LookRotationPointsForwardAlongTheGivenDirectionWithYUp) {
    EXPECT_NEAR(EulerAngles(LookRotation({1, 0, 0})).y, 90.f, 1e-3f);
    EXPECT_NEAR(EulerAngles(LookRotation({-1, 0, 0})).y, 270.f, 1e-3f);
    EXPECT_TRUE(Approximately(LookRotation(kForward), Identity()));

    const Vec3 direction = glm::normalize(Vec3{2, -1, 3});
    // The factor of 4 shows that the length of the direction does not matter.
    const Quat q = LookRotation(direction * 4.f);
    EXPECT_TRUE(Approximately(Forward(q), direction));
    EXPECT_NEAR(Right(q).y, 0.f, 1e-6f);   // no roll: right stays level
    EXPECT_GT(Up(q).y, 0.f);

    EXPECT_TRUE(Approximately(LookRotation(Vec3{0.f}), Identity()));
    // This direction is parallel to the up axis, so their cross product is zero and cannot supply
    // the right vector.
    EXPECT_TRUE(Approximately(Forward(LookRotation({0, -1, 0})), Vec3{0, -1, 0}));   // straight down still looks down
}

TEST(MathUtil, SlerpIsClampedAndTakesTheShortWay) {
    const Quat a = Euler(0, 10, 0), b = Euler(0, 350, 0);
    EXPECT_NEAR(EulerAngles(Slerp(a, b, 0.5f)).y, 0.f, 1e-3f);   // through 0, not through 180
    // Outside 0 to 1 the ends themselves come back, not a turn carried on past them.
    EXPECT_EQ(Slerp(a, b, 3.f), b);
    EXPECT_EQ(Slerp(a, b, -1.f), a);

    // Length and direction are blended separately: 2 and 4 give 3, at 45 degrees. A straight Lerp
    // would give (1, 0, 2), only about 2.24 long.
    const Vec3 v = Slerp(Vec3{2, 0, 0}, Vec3{0, 0, 4}, 0.5f);
    EXPECT_NEAR(glm::length(v), 3.f, 1e-5f);
    EXPECT_NEAR(Angle(v, Vec3{1, 0, 0}), 45.f, 1e-3f);
    EXPECT_EQ(Lerp(Vec3{0.f}, Vec3{2.f}, 7.f), Vec3{2.f});
    EXPECT_EQ(Lerp(1.f, 3.f, 0.25f), 1.5f);
}

TEST(MathUtil, SmoothDampSettlesOnTheTargetWithoutPassingIt) {
    // SmoothDamp keeps its state in velocity, so the same variable must be passed to each call.
    // The 300 frames make 5 seconds, many times the smoothing time of 0.3.
    float x = 0.f, velocity = 0.f;
    for (int i = 0; i < 300; ++i) {
        x = SmoothDamp(x, 10.f, velocity, 0.3f, 1.f / 60.f);
        EXPECT_LE(x, 10.f);
    }
    EXPECT_NEAR(x, 10.f, 1e-3f);

    Vec3 p{0.f}, v{0.f};
    for (int i = 0; i < 300; ++i) p = SmoothDamp(p, Vec3{0, 0, -5}, v, 0.2f, 1.f / 60.f);
    EXPECT_NEAR(p.z, -5.f, 1e-3f);
}
