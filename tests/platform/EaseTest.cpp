#include <gtest/gtest.h>

#include "platform/tween/Ease.h"
#include "platform/tween/Easing.h"

using platform::Ease;
using platform::EvaluateEase;

// A tween's named ease is the curve of the same name in the easing table, from 0 to 1.
TEST(EaseTest, ANamedEaseIsTheTablesCurveOfThatName) {
    const struct {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutCirc, 0.0f, 0.0f},       {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutElastic, 0.25f, 1.125f}, {Ease::InOutBack, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease);
    }
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutBack, 0.5f), platform::Easing::OutBack(0.0f, 1.0f, 0.5f));
    // A value outside the enum eases linearly.
    EXPECT_FLOAT_EQ(EvaluateEase(static_cast<Ease>(31), 0.4f), 0.4f);
    EXPECT_FLOAT_EQ(EvaluateEase(static_cast<Ease>(-1), 0.4f), 0.4f);
}
