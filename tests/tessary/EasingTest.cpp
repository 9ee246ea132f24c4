/*
 * Checks easing from the single curve functions up to the forms built on them for floats, vectors,
 * rotations and Bezier paths. The function table is indexed by the number of the EaseType, so the
 * order of the enum and of the table must agree. An EasingType chooses between a named ease, an
 * authored curve and neither.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Tessary/Easing/Easing.h"
#include "Tessary/Util/EnumTraits.h"

using platform::AnimationCurve;
using platform::Vector3;
using Tessary::EaseType;
using Tessary::Easing;
using Tessary::EasingType;

TEST(EasingTest, EveryFunctionRunsFromToAndClampsT) {
    const auto& table = Easing::EaseFunctions();
    ASSERT_EQ(table.size(), 31u);
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_NEAR(table[i](2.0f, 6.0f, 0.0f), 2.0f, 1e-4f) << i;
        EXPECT_NEAR(table[i](2.0f, 6.0f, 1.0f), 6.0f, 1e-4f) << i;
        // Each function clamps t itself: -3 gives the same result as 0, and 4 the same as 1.
        EXPECT_FLOAT_EQ(table[i](2.0f, 6.0f, -3.0f), table[i](2.0f, 6.0f, 0.0f)) << i;
        EXPECT_FLOAT_EQ(table[i](2.0f, 6.0f, 4.0f), table[i](2.0f, 6.0f, 1.0f)) << i;
        EXPECT_EQ(Easing::Function(static_cast<EaseType>(i)), table[i]);
    }
    EXPECT_EQ(Easing::Function(EaseType::InSine), &Easing::InSinue);
    // Valid numbers run from 0 to 30, so 31 and -1 are the nearest ones outside and must throw
    // instead of reading past the table.
    EXPECT_THROW(Easing::Function(static_cast<EaseType>(31)), std::out_of_range);
    EXPECT_THROW(Easing::Function(static_cast<EaseType>(-1)), std::out_of_range);
    // The distance between the ends: 10 - 3 = 7.
    EXPECT_FLOAT_EQ(Easing::Difference(&Easing::Linear, 3.0f, 10.0f), 7.0f);

    // The authored names are the engine's curves, one per entry of the table.
    using Names = Tessary::EnumTraits<EaseType>;
    EXPECT_EQ(Names::Count(), 31);
    EXPECT_EQ(Names::FromName("InOutBounce"), EaseType::InOutBounce);
    EXPECT_EQ(Names::Name(EaseType::InSine), "InSine");
    EXPECT_EQ(Easing::Function(EaseType::InOutBack), &platform::Easing::InOutBack);
}

TEST(EasingTest, KnownValuesOfTheCurves) {
    const struct {
        EaseType type;
        float t, expected;
    } cases[] = {
        {EaseType::OutBack, 0.5f, 1.0877f},     {EaseType::InBack, 0.2f, -0.0464f},
        {EaseType::InQuad, 0.5f, 0.25f},        {EaseType::InOutQuad, 0.25f, 0.125f},
        {EaseType::OutBounce, 0.5f, 0.765625f}, {EaseType::InBounce, 0.5f, 0.234375f},
        {EaseType::InExpo, 0.5f, 0.03125f},     {EaseType::OutQuint, 0.5f, 0.96875f},
        {EaseType::InOutBack, 0.5f, 0.5f},      {EaseType::InElastic, 0.25f, 0.0039062f},
        {EaseType::OutElastic, 0.25f, 1.125f},  {EaseType::InOutElastic, 0.5f, 0.5f},
        {EaseType::InSine, 0.5f, 0.29289f},
    };
    for (const auto& c : cases) {
        // From 0 to 1 the result is the curve itself, for example 0.5 squared = 0.25 for InQuad.
        // OutBack gives 1.0877, so t is clamped but the result may pass the end.
        EXPECT_NEAR(Easing::Ease(c.type, 0.0f, 1.0f, c.t), c.expected, 1e-4f) << static_cast<int>(c.type);
    }
    // The bare power 2^(10(t - 1)) is 1/1024 at t = 0, which would give about 3.006 here, so the
    // ends have to be returned exactly.
    EXPECT_FLOAT_EQ(Easing::InExpo(3.0f, 9.0f, 0.0f), 3.0f);
    EXPECT_FLOAT_EQ(Easing::OutExpo(3.0f, 9.0f, 1.0f), 9.0f);
    EXPECT_FLOAT_EQ(Easing::Linear(0.0f, 10.0f, 1.5f), 10.0f);
}

TEST(EasingTest, EaseFormsForVectorsCurvesAndAuthoredChoices) {
    const Vector3 a(0, 0, 0), b(4, 8, 0);
    // InQuad turns 0.5 into 0.25, applied to each axis alike: 4 * 0.25 = 1 and 8 * 0.25 = 2.
    const Vector3 half = Easing::Ease(EaseType::InQuad, a, b, 0.5f);
    EXPECT_FLOAT_EQ(half.x, 1.0f);
    EXPECT_FLOAT_EQ(half.y, 2.0f);
    EXPECT_FLOAT_EQ(Easing::Ease(EaseType::OutBack, a, b, 2.0f).x, 4.0f);  // t >= 1: the end itself

    // A straight line from 0 to 2, so it reads 1 at t = 0.5 and 1.5 at t = 0.75.
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    EasingType byCurve;
    byCurve.easeKind = EasingType::EasingKind::Curve;
    byCurve.curve = curve;
    // A float eased by a curve is the curve's own value, whatever the ends.
    EXPECT_FLOAT_EQ(Easing::Ease(byCurve, 1.0f, 0.0f, 0.5f), 1.0f);
    // A vector does use its ends, with the curve's value as the fraction: 4 - 4 * 1.5 = -2, past
    // the end at 0.
    EXPECT_FLOAT_EQ(Easing::Ease(byCurve, b, a, 0.75f).x, 4.0f + (0.0f - 4.0f) * 1.5f);  // unclamped

    EasingType none;
    // An EasingType left at its defaults is linear: 0.3 of the way from 0 to 10 is 3.
    EXPECT_FLOAT_EQ(Easing::Ease(none, 0.0f, 10.0f, 0.3f), 3.0f);
    EasingType named;
    named.easeKind = EasingType::EasingKind::Ease;
    named.ease = EaseType::InCubic;
    EXPECT_FLOAT_EQ(Easing::Ease(named, 0.0f, 8.0f, 0.5f), 1.0f);
    EasingType broken;
    broken.easeKind = static_cast<EasingType::EasingKind>(7);
    // A kind outside the enum gives the start value, whatever t is.
    EXPECT_FLOAT_EQ(Easing::Ease(broken, 5.0f, 10.0f, 0.5f), 5.0f);

    const Vector3 c(4, 0, 0);
    // At t = 0.5 the three points weigh 0.25, 0.5 and 0.25, so x is 0 + 1 + 1 = 2 and y is 0.5 * 2
    // = 1.
    const Vector3 mid = Easing::Bezier(EaseType::Linear, a, Vector3(2, 2, 0), c, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 2.0f);
    EXPECT_FLOAT_EQ(mid.y, 1.0f);
    // The unknown kind stays at the start here too, and b has y = 8.
    EXPECT_FLOAT_EQ(Easing::Bezier(broken, b, a, c, 0.5f).y, 8.0f);
    EXPECT_FLOAT_EQ(Easing::Bezier(none, a, Vector3(2, 2, 0), c, 1.0f).x, 4.0f);

    const platform::Quaternion q0 = platform::Quaternion::identity();
    const platform::Quaternion q1 = platform::Quaternion::Euler(0, 0, 90);
    EXPECT_NEAR(platform::Quaternion::Angle(Easing::Ease(EaseType::Linear, q0, q1, 0.5f), q0), 45.0f, 0.1f);
}
