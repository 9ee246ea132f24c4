/*
 * Runs a dismantle factory in a test world and checks what it shows: the shadow under the falling
 * junk, the mirroring of manager slots, and the background chosen in the video settings. The
 * fixture builds the world and advances it with Frames; a test may replace a neighbour such as the
 * HUD before building.
 */
#include "world/DismantleFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteRenderer.h"
#include "support/DismantleWorld.h"
#include "world/DismantleFactoryView.h"
#include "world/MovieConfig.h"

namespace {

// Notes which manager slots were mirrored.
struct MirrorSlot : testsupport::FakeSlot {
    bool flipped = false;
    void Flip() override { flipped = true; }
};
struct MirrorHud : testsupport::FakeHud {
    std::vector<std::shared_ptr<MirrorSlot>> slots;
    std::shared_ptr<IHUDSlot> GenerateManagerSlot(platform::Transform*, const std::string&, int, FactoryModel&) override {
        // Slots are kept in the order in which they are requested, so a test can match an index to
        // a position. Shared ownership lets the test read the flags after the build.
        return slots.emplace_back(std::make_shared<MirrorSlot>());
    }
};

class DismantleFactoryTest : public testsupport::DismantleWorldTest {};

TEST_F(DismantleFactoryTest, TheShadowGrowsOverTheFallAndGoesWithTheJunk) {
    BuildDismantle();
    platform::Transform* shadow = dismantle->View()->trfJunkShadow();
    ASSERT_NE(shadow, nullptr);
    EXPECT_FLOAT_EQ(shadow->localScale().x, 0.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(shadow->localScale().x, 1.5f);
    // Damage this large finishes the current junk in one hit, which puts the shadow back to zero
    // for the next fall.
    Hit(CurJunk(), 1e9);
    EXPECT_FLOAT_EQ(shadow->localScale().x, 0.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(shadow->localScale().x, 1.5f) << "the same motion serves the next fall";
}

TEST_F(DismantleFactoryTest, ManagerSlotsLeftOfTheJunkAreMirrored) {
    auto mirrors = std::make_shared<MirrorHud>();
    // Has to come before BuildDismantle, because the slots are requested from the HUD during the
    // build.
    WorldNeighbours::hud(mirrors);
    BuildDismantle(false);
    // The template's slots stand at x -1.6, 1.6 and -2.5 around the junk at 0.
    ASSERT_EQ(mirrors->slots.size(), 3u);
    // -1.6 and -2.5 lie left of the junk and are mirrored; 1.6 lies right of it and keeps its
    // direction.
    EXPECT_TRUE(mirrors->slots[0]->flipped);
    EXPECT_FALSE(mirrors->slots[1]->flipped);
    EXPECT_TRUE(mirrors->slots[2]->flipped);
}

}  // namespace

// While the video settings are on, a new background choice shows at once when the sprite exists; an unknown one
// keeps the picture.
TEST_F(DismantleFactoryTest, TheVideoSettingsBackgroundShowsWhenItExists) {
    BuildDismantle();
    MovieConfig* movie = MovieConfig::Instance();
    ASSERT_NE(movie, nullptr);
    movie->UseMovieConfig = true;
    const platform::SpriteRenderer* bg = dismantle->View()->factoryBg();
    ASSERT_NE(bg, nullptr);
    movie->SetDismantleBG("BG_Galaxy");
    // The choice is picked up when a frame runs, not inside SetDismantleBG, so a frame has to pass
    // before the sprite is compared.
    Frames(1);
    EXPECT_EQ(bg->sprite(), platform::SpriteManifest::LoadSprite("Sprites/BG_Galaxy"));
    movie->SetDismantleBG("No_Such_Background");
    Frames(1);
    EXPECT_EQ(bg->sprite(), platform::SpriteManifest::LoadSprite("Sprites/BG_Galaxy"));
}
