/*
 * Checks that SafeKill ends tweens and sequences and accepts finished, empty and null ones without
 * effect.
 */
#include <gtest/gtest.h>

#include "core/TweenEx.h"
#include "platform/tween/TweenRegistry.h"
#include "support/FreshEngineTest.h"

using platform::TweenRegistry;

class TweenExTest : public testsupport::FreshEngineTest {};

TEST_F(TweenExTest, SafeKillIgnoresMissingAndFinishedTweens) {
    float value = 0.0f;
    int completed = 0;
    auto tween =
        TweenRegistry::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).OnComplete([&] {
            ++completed;
        });
    // With true the tween is completed first: no frame has run, yet the value jumps from 0 to 1
    // and the callback fires once.
    TweenEx::SafeKill(tween, true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(value, 1.0f);
    TweenEx::SafeKill(tween, true);  // already killed
    EXPECT_EQ(completed, 1);
    TweenEx::SafeKill(platform::Tween{});
    TweenEx::SafeKill(static_cast<const platform::Tween*>(nullptr));

    auto sequence = TweenRegistry::NewSequence().AppendInterval(1.0f);
    TweenEx::SafeKill(sequence);
    EXPECT_FALSE(sequence.IsActive());
}
