/*
 * Checks the settings record: the JSON a new player's settings give, what a load from partial JSON
 * leaves in place, and how the toggles and Copy change the fields. Each test works on its own
 * UserConfig, and the online stamp follows the fixture's clock.
 */
#include <gtest/gtest.h>

#include "support/FakeRecordNeighbours.h"
#include "userdata/SaveData.h"
#include "userdata/UserConfig.h"

using UserData::LvUpType;
using UserData::UserConfig;

namespace {

class UserConfigTest : public testsupport::RecordTest {};

}  // namespace

TEST_F(UserConfigTest, ANewPlayersSettingsAndTheirCreationStamp) {
    UserConfig config;
    config.Init();
    config.SetStartData();
    EXPECT_EQ(UserData::SaveData::ToJson(config),
              R"({"version":"","termsAgree":false,"hasReview":false,"lvUpState":0,"pushNoti":true,"manTalk":true,)"
              R"("labManAuto":false,"onlineTs":1772366400000})");

    // The stamp counts milliseconds, so 30 seconds on the clock add 30000: 1772366400000 becomes
    // 1772366430000.
    clock->Advance(platform::TimeSpan::FromSeconds(30));
    config.SaveOnline();
    EXPECT_EQ(config.onlineTs, 1772366430000);
}

TEST_F(UserConfigTest, MissingMembersKeepTheConstructorsValues) {
    const auto back = UserData::SaveData::FromJson(R"({"version":"1.2","termsAgree":true,"lvUpState":1})",
                                                   UserData::RecordType::Of<UserConfig>("UserConfig"));
    ASSERT_NE(back, nullptr);
    const auto& config = dynamic_cast<const UserConfig&>(*back);
    EXPECT_EQ(config.version, "1.2");
    EXPECT_TRUE(config.termsAgree);
    EXPECT_EQ(config.lvUpState, LvUpType::xMax);
    // pushNoti and manTalk are absent from the text, so true can only be what the constructor set.
    EXPECT_TRUE(config.pushNoti);
    EXPECT_TRUE(config.manTalk);
}

TEST_F(UserConfigTest, TogglesCopiesAndTheOneTimeAnswers) {
    UserConfig config;
    config.ToggleLvUpState();
    EXPECT_EQ(config.lvUpState, LvUpType::xMax);
    config.ToggleLvUpState();
    EXPECT_EQ(config.lvUpState, LvUpType::x1);
    // A stored value of neither kind reads as x1: the tap switches to xMax instead of failing every time.
    config.lvUpState = static_cast<LvUpType>(5);
    config.ToggleLvUpState();
    EXPECT_EQ(config.lvUpState, LvUpType::xMax);

    config.ToggleLabManAuto();
    config.SetReview();
    config.UpdateVersion("1.5.0");
    UserConfig other;
    // The toggle turned labManAuto to true in config, so other, constructed the same way, held
    // false until this copy.
    other.Copy(&config);
    EXPECT_TRUE(other.labManAuto);
    EXPECT_TRUE(other.hasReview);
    EXPECT_EQ(other.version, "1.5.0");
    other.Copy(nullptr);  // none changes nothing
    EXPECT_TRUE(other.hasReview);
}
