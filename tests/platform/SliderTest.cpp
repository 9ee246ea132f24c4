/*
 * Sets a slider's range, rounding and value and checks what it stores, how often it notifies and
 * how far its fill reaches. The fixture counts notifications in a listener added before each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace {

class SliderTest : public ::testing::Test {
protected:
    platform::Engine engine;
    platform::GameObject* object = platform::GameObject::CreateWith<platform::RectTransform>("Bar");
    platform::Slider* slider = object->AddComponent<platform::Slider>();
    int changes = 0;
    void SetUp() override { (void)slider->onValueChanged().AddListener([this] { ++changes; }); }
};

TEST_F(SliderTest, KeepsItsValueInRangeAndCallsItsListOnlyOnAChange) {
    struct Case {
        float min, max, set, expected;
        bool whole;
    };
    // Values outside the range go to the nearer end, 3.6 becomes 4 with whole numbers, an empty
    // range of 5 to 5 holds 5, and NaN becomes the minimum of 0.
    const Case cases[] = {{0, 1, 0.25f, 0.25f, false}, {0, 1, 2, 1, false},   {0, 1, -1, 0, false},
                          {0, 10, 3.6f, 4, true},      {5, 5, 9, 5, false},   {0, 1, std::nanf(""), 0, false}};
    for (const Case& c : cases) {
        slider->minValue(c.min);
        slider->maxValue(c.max);
        slider->wholeNumbers(c.whole);
        slider->value(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
    }
    slider->minValue(0);
    slider->maxValue(1);
    slider->wholeNumbers(false);
    slider->value(0.5f);
    // The cases above also moved the value, so the count starts again here.
    changes = 0;
    slider->value(0.5f);
    EXPECT_EQ(changes, 0);
    slider->value(0.75f);
    EXPECT_EQ(changes, 1);
    // Stores the value but leaves the count at 1.
    slider->SetValueWithoutNotify(0.1f);
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(slider->value(), 0.1f);
}

TEST_F(SliderTest, TheFillFollowsTheNormalisedValue) {
    auto* fill = static_cast<platform::RectTransform*>(
        platform::GameObject::CreateWith<platform::RectTransform>("Fill", object->transform())->transform());
    slider->minValue(10);
    slider->maxValue(20);
    slider->fillRect(fill);
    slider->value(15);
    // (15 - 10) / (20 - 10) is 0.5, and the fill's right anchor takes the same number.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5f);
    // Works the other way round: 1.0 maps back to the maximum, 20, and moves the fill too.
    slider->normalizedValue(1.0f);
    EXPECT_FLOAT_EQ(slider->value(), 20);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);
}

}  // namespace
