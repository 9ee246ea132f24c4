/*
 * Loads the shipped colour configuration and checks the slider colour on both sides of full, then
 * reads a small JSON object with one bad colour and one good one.
 */
#include "ui/ColorConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"

namespace {

using ColorConfigTest = testsupport::FreshEngineTest;

TEST_F(ColorConfigTest, TheShippedColoursLoadAndTheSliderTurnsFullOnlyAtOne) {
    const ColorConfig* config = ColorConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_NE(config->valueUpColor, config->valueDownColor);
    // 0.999 is still lacking: a nearly full slider must not look full.
    EXPECT_EQ(config->GetSliderColor(0.999f), config->lackColor);
    EXPECT_EQ(config->GetSliderColor(1.0f), config->fullColor);

    platform::LogCapture log;
    ColorConfig read;
    read.FromJson(nlohmann::ordered_json::parse(R"({"valueUpColor": "green", "lackColor": "#FF000080"})"));
    // The unreadable colour is logged under its field name and ends up white, and the field after
    // it is still read. In that one the last pair 80 is the alpha, 128 of 255.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "valueUpColor"));
    EXPECT_EQ(read.valueUpColor, platform::Color::white());
    EXPECT_EQ(read.lackColor, platform::Color(1, 0, 0, 128 / 255.0f));
}

}  // namespace
