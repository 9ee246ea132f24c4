/*
 * Checks what a game reports about money by reading the analytics file back. PachinkoPlayData
 * gathers rewards and used balls between OnStartPachinko and OnClosePachinko, and the close sends
 * one event for each kind won and one for the balls. Wallet changes marked Contents::Pachinko send
 * no money event of their own while the play runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/SDK/FacebookManager.h"
#include "Tessary/SDK/FirebaseManager.h"
#include "events/PachinkoPlayData.h"
#include "flow/FlowNeighbours.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"
#include "platform/sdk/AnalyticsRecord.h"
#include "kinds/Contents.h"
#include "services/AppsFlyerManager.h"
#include "support/FakeRecordNeighbours.h"
#include "support/TempHome.h"
#include "userdata/User.h"

namespace {

// The money events the attribution sink saw, as "name change".
class PachinkoPlayDataTest : public testsupport::RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        home = std::make_unique<testsupport::TempHome>();
        GameConfig::Instance()->EnableLogEvent = true;
        User::Init();
        User::Open();
        (void)Tessary::FirebaseManager::Instance();
        (void)Tessary::FacebookManager::Instance();
        AppsFlyerManager::Initialize("");
        play = std::make_shared<PachinkoPlayData>();
        // Published so that code outside the test can find the running play. The Money call after
        // it throws away the events of the set-up.
        FlowNeighbours::pachinkoPlayData(play);
        (void)Money();
    }
    void TearDown() override {
        home.reset();
        RecordTest::TearDown();
    }
    // Returns the events since the last call, as the file is removed at the end. With no file the
    // stream does not open, the loop body is skipped and the list is empty.
    std::vector<std::string> Money() {
        platform::AnalyticsRecord::Flush();
        const auto path = platform::Application::persistentDataPath() / platform::AnalyticsRecord::FILE_NAME;
        std::vector<std::string> out;
        {
            // The inner block closes the stream before the removal, since some systems refuse to
            // delete an open file.
            std::ifstream in(path);
            for (std::string line; std::getline(in, line);) {
                const auto json = nlohmann::ordered_json::parse(line);
                const std::string name = json["name"].get<std::string>();
                // A result of 0 from rfind with position 0 means the name starts with the prefix.
                if (json["sink"] != "attribution" || name.rfind("money_", 0) != 0) continue;
                out.push_back(name + " " + json["values"]["money_change"].get<std::string>());
            }
        }
        std::filesystem::remove(path);
        return out;
    }

    std::unique_ptr<testsupport::TempHome> home;
    std::shared_ptr<PachinkoPlayData> play;
};

}  // namespace

TEST_F(PachinkoPlayDataTest, AGameReportsItsWinningsByKindAndItsBallsOnceAtTheClose) {
    play->OnStartPachinko();
    EXPECT_TRUE(play->isPlaying());
    play->AddReward({"Reward_Bigset_SecondGold", Tessary::BigNum(100)});
    play->AddReward({"Reward_Bigset_SecondGold", Tessary::BigNum(50)});
    play->AddReward({"Reward_Asset_Gem", Tessary::BigNum(5.7)});  // integer currencies sum truncated
    for (int i = 0; i < 3; ++i) play->UseBall();
    // What the board pays while it plays waits for the close.
    User::AddAsset(AssetKind::Gem, 5, Contents::Pachinko);
    // Does not feed the ball total: the close reports the 3 UseBall calls, not this 1.
    User::SubAsset(AssetKind::PachinkoBall, 1, Contents::Pachinko);
    EXPECT_TRUE(Money().empty());
    play->OnClosePachinko();
    EXPECT_FALSE(play->isPlaying());
    EXPECT_EQ(Money(), (std::vector<std::string>{"money_get_asset_gem 5", "money_get_bigset_gold 150_0",
                                                 "money_use_asset_pachinkoball 3"}));
    // The single rewards are kept beside the sums and outlast the close: two entries behind one
    // event of 150.
    EXPECT_EQ(play->rBigset.size(), 2u);

    play->OnStartPachinko();  // opened and closed: only the balls, none used
    EXPECT_EQ(play->useBallCount, 0);
    play->OnClosePachinko();
    // The ball event goes out even at zero. The restart must have cleared the sums, or gold and
    // gems would be reported again.
    EXPECT_EQ(Money(), (std::vector<std::string>{"money_use_asset_pachinkoball 0"}));
}

TEST_F(PachinkoPlayDataTest, RewardsABoardShouldNotPayAreOnlyReported) {
    platform::LogCapture log;
    play->OnStartPachinko();
    play->AddReward({"Reward_ETC_EventPassReward", Tessary::BigNum(1)});
    EXPECT_TRUE(play->rAsset.empty());
    EXPECT_TRUE(play->rBigset.empty());
    EXPECT_TRUE(log.Contains(std::string(PachinkoPlayData::UNEXPECTED_REWARD) + "Reward_ETC_EventPassReward"));
    // Init also ends the play, without going through the close.
    play->Init();
    EXPECT_FALSE(play->isPlaying());
}
