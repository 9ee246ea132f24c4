#include "world/DismantleFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/DismantleWorld.h"

namespace {

// Notes which manager slots were mirrored.
struct MirrorSlot : testsupport::FakeSlot {
    bool flipped = false;
    void Flip() override { flipped = true; }
};
struct MirrorHud : testsupport::FakeHud {
    std::vector<std::shared_ptr<MirrorSlot>> slots;
    std::shared_ptr<IHUDSlot> GenerateManagerSlot(platform::Transform*, const std::string&, int, FactoryModel&) override {
        return slots.emplace_back(std::make_shared<MirrorSlot>());
    }
};

class DismantleFactoryTest : public testsupport::DismantleWorldTest {};

TEST_F(DismantleFactoryTest, TheShadowGrowsOverTheFallAndGoesWithTheJunk) {
    BuildDismantle();
    platform::Transform* shadow = dismantle->View()->trfJunkShadow.get();
    ASSERT_NE(shadow, nullptr);
    EXPECT_FLOAT_EQ(shadow->localScale().x, 0.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(shadow->localScale().x, 1.5f);
    Hit(CurJunk(), 1e9);
    EXPECT_FLOAT_EQ(shadow->localScale().x, 0.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(shadow->localScale().x, 1.5f) << "the same motion serves the next fall";
}

TEST_F(DismantleFactoryTest, ManagerSlotsLeftOfTheJunkAreMirrored) {
    auto mirrors = std::make_shared<MirrorHud>();
    WorldNeighbours::hud(mirrors);
    BuildDismantle(false);
    // The template's slots stand at x -1.6, 1.6 and -2.5 around the junk at 0.
    ASSERT_EQ(mirrors->slots.size(), 3u);
    EXPECT_TRUE(mirrors->slots[0]->flipped);
    EXPECT_FALSE(mirrors->slots[1]->flipped);
    EXPECT_TRUE(mirrors->slots[2]->flipped);
}

}  // namespace
