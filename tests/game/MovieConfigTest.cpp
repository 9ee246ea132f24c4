/*
 * Loads a movie configuration from JSON twice into one object, to show that named fields are read
 * and that an unknown product type is logged while the earlier value stays.
 */
#include "world/MovieConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Tessary/Event/EventName.h"
#include "platform/engine/LogCapture.h"

namespace {

TEST(MovieConfigTest, ReadsItsFieldsAndKeepsTheLineForAnUnknownName) {
    MovieConfig config;
    config.FromJson(nlohmann::ordered_json::parse(
        R"({"UseMovieConfig": true, "UseUpgradeWithoutCondition": true, "productType": "Robot", "dismantleBG": "Bg_2"})"));
    EXPECT_TRUE(config.UseMovieConfig);
    EXPECT_TRUE(config.UseUpgradeWithoutCondition);
    EXPECT_EQ(config.productType, ProductType::Robot);
    EXPECT_EQ(config.dismantleBG, "Bg_2");

    platform::LogCapture log;
    // Loaded over the filled object: Robot can only be left from the first load.
    config.FromJson(nlohmann::ordered_json::parse(R"({"productType": "Boat"})"));
    EXPECT_EQ(config.productType, ProductType::Robot);
    EXPECT_TRUE(log.Contains("no product type Boat"));
}

}  // namespace
