/*
 * Buys one gacha product three times inside a running program and checks the reward result popup
 * that follows, partly by scene paths and partly by one drawn pixel. The fixture launches the
 * program, builds an offscreen picture with a renderer on it, and then brings the world up. The
 * shop's box travels in a param to the popup by a state message, and frames are stepped before
 * anything is read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/State/UIStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlSceneRenderer.h"
#include "core/Rands.h"
#include "rules/Logic_Shop.h"
#include "rules/RewardBox.h"
#include "support/DrawnOnRead.h"
#include "support/ProgramRun.h"
#include "support/ScreenProbe.h"
#include "support/ScreenSize.h"
#include "ui/progression/UIPopOpenRewardResultParam.h"
#include "ui/progression/UIPopOpenRewardResultState.h"
#include "ui/progression/UIRewardSlot.h"
#include "userdata/Asset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

using testsupport::FRAME;
using testsupport::W;
using testsupport::H;
constexpr int REWARD_RESULT_SEED = 7;

// The result grid of a shipped gacha bought three times, drawn as the window would show it.
class RewardResultScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        run.Launch();
        std::string whyNot;
        picture = platform::SdlOffscreen::Create(W, H, whyNot);
        ASSERT_TRUE(picture) << whyNot;
        drawing = std::make_unique<platform::SdlSceneRenderer>(picture->renderer(), nullptr);
        onRead = std::make_unique<testsupport::DrawnOnRead>(*drawing);
        ASSERT_TRUE(run.ReachRunningWorld());
    }
    // Goes from the last built to the first, since onRead was built on the renderer and the
    // renderer on the picture. It also runs when an ASSERT stopped SetUp early; resetting an empty
    // pointer does nothing.
    void TearDown() override {
        onRead.reset();
        drawing.reset();
        picture.reset();
        run.Shutdown();
    }
    void Save(const char* name) const {
        // Without the environment variable nothing is written, and a failed write does not fail
        // the test.
        if (const char* folder = std::getenv("SCRAPLINE_TEST_PICTURES")) {
            onRead->Fresh();
            std::string whyNot;
            (void)picture->SavePng(std::string(folder) + "/" + name, whyNot);
        }
    }

    testsupport::ProgramRun run{FRAME};
    std::unique_ptr<platform::SdlOffscreen> picture;
    std::unique_ptr<platform::SdlSceneRenderer> drawing;
    std::unique_ptr<testsupport::DrawnOnRead> onRead;
};

TEST_F(RewardResultScreenTest, TheResultOfAMultiDrawShowsItsTitleTilesAndTheBuyAgainButton) {
    User::data()->asset()->Set(AssetKind::Gem, 500);
    // Equal draws share a tile, so the draws are seeded: this seed gives more than three different results.
    Rands::SetSeed(REWARD_RESULT_SEED);
    const RewardBox box = Logic_Shop::GiveProduct("Shop_Main_Gacha_1", 3);
    const std::vector<RewardInfo> rewards = box.GetDisplayRewards();
    ASSERT_GE(rewards.size(), 3u);
    auto* param = UIPopOpenRewardResultParam::Create(box, rewards, {}, "Reward_Main_Gacha_1", "Shop_Main_Gacha_1");
    Tessary::UIStateManager::Send("OpenUIRewardResult", param);
    // The wait grows with the number of rewards: five give 0.4 * 5 + 3.0 = 5 seconds of game time,
    // cut down to whole frames.
    run.engine->StepFrames(static_cast<int>((0.4 * static_cast<double>(rewards.size()) + 3.0) / FRAME), FRAME);

    const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
    // No current state, no popup and a popup of another type all end as null, which the ASSERT
    // below reports.
    auto* state = screen != nullptr ? dynamic_cast<UIPopOpenRewardResultState*>(screen->CurPopup) : nullptr;
    ASSERT_NE(state, nullptr);
    const std::string root = testsupport::ScreenProbe::Of(*state->View()->gameObject()).path();
    Save("reward-result.png");
    EXPECT_TRUE(testsupport::ScreenProbe(root + "/Title").Shown());
    const testsupport::ScreenProbe again(root + "/Done/BtnContinueGacha");
    EXPECT_TRUE(again.Shown());
    // The button is drawn over the panel: its colour near its right end (clear of its texts), not the panel's.
    const platform::Vector2 at = again.Centre();
    onRead->Fresh();
    // The centre counts y from the bottom and the picture from the top, so y = 0 reads row H - 1.
    // The shift drops the alpha byte: 0x3F7AD6FF becomes 0x3F7AD6.
    const unsigned pixel = picture->Pixel(static_cast<int>(at.x) + 195, H - 1 - static_cast<int>(at.y)) >> 8;
    EXPECT_EQ(pixel, 0x3F7AD6u);
    ASSERT_EQ(state->View()->slots.size(), rewards.size());
    for (const auto& ref : state->View()->slots) {
        const UIRewardSlot* tile = ref.get();
        ASSERT_NE(tile, nullptr);
        const std::string path = testsupport::ScreenProbe::Of(*tile->gameObject()).path();
        // Cards and assets keep their art under different children, so the tile's kind picks the
        // path to probe; a card must show its portrait too.
        const bool card = tile->IsCardType();
        EXPECT_TRUE(testsupport::ScreenProbe(path + (card ? "/Body/Card/Frame" : "/Body/Asset/Icon")).Shown()) << path;
        if (card) {
            EXPECT_TRUE(testsupport::ScreenProbe(path + "/Body/Card/Portrait").Shown()) << path;
        }
    }
}

}  // namespace
