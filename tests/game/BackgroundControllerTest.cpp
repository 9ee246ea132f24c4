/*
 * Enters each world type in turn on one controller and checks the children under the given
 * transform.
 */
#include "world/BackgroundController.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/FreshEngineTest.h"

namespace {

class BackgroundControllerTest : public testsupport::FreshEngineTest {};

}  // namespace

TEST_F(BackgroundControllerTest, OnlyTheGalaxyGetsABackgroundObject) {
    platform::Transform* background = platform::GameObject::Create("Background")->transform();
    BackgroundController controller(background);
    // Entering these worlds adds no child, and they come first so that the Galaxy object cannot
    // hide a stray one.
    for (const WorldType type : {WorldType::Main, WorldType::GoldMine, WorldType::DiamondMine}) {
        controller.OnEnter(type);
        EXPECT_EQ(background->childCount(), 0u);
    }
    controller.OnEnter(WorldType::Galaxy);
    ASSERT_EQ(background->childCount(), 1u);
    EXPECT_EQ(background->GetChild(0)->name(), "BG_Galaxy(Clone)");
    // A value outside the known world types throws rather than counting as a world without
    // background.
    EXPECT_THROW(controller.OnEnter(static_cast<WorldType>(7)), std::out_of_range);
}
