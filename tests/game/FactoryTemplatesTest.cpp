/*
 * Loads a small template asset through FactoryTemplates and checks which prefabs come out of it.
 */
#include "world/FactoryTemplates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/LogCapture.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "support/FreshEngineTest.h"

namespace {

using FactoryTemplatesTest = testsupport::FreshEngineTest;

}  // namespace

// Products index the way of every floor they land on: a floor template without points never registers.
TEST_F(FactoryTemplatesTest, AFloorWithoutWayPointsIsRefusedAtLoad) {
    // The asset has to be in Resources under the name FactoryTemplates reads before
    // EnsureRegistered runs. It mixes two floors without points, one floor with a point and a
    // dismantle template, so that one load shows both outcomes.
    platform::Resources::Add<platform::TextAsset>(
        std::string(FactoryTemplates::ASSET),
        std::make_unique<platform::TextAsset>(std::string(FactoryTemplates::ASSET), R"({"templates": {
            "NoWay": {"type": "Manufacture", "staffHolders": [[0, 0]]},
            "NoWaySale": {"type": "Sale"},
            "Way": {"type": "Manufacture", "wayPoints": [[1, 0]]},
            "Dismantle": {"type": "Dismantle"}
        }})"));
    platform::LogCapture log;
    FactoryTemplates::EnsureRegistered();
    EXPECT_EQ(platform::Prefab::Find("Prefabs/Factory/NoWay"), nullptr);
    EXPECT_EQ(platform::Prefab::Find("Prefabs/Factory/NoWaySale"), nullptr);
    EXPECT_NE(platform::Prefab::Find("Prefabs/Factory/Way"), nullptr);
    // Dismantle has no way points either, yet it registers: the demand falls on the manufacture
    // and sale types.
    EXPECT_NE(platform::Prefab::Find("Prefabs/Factory/Dismantle"), nullptr);
    EXPECT_TRUE(log.Contains("NoWay is broken: a floor needs way points"));
}
