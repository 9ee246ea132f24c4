/*
 * Redeems coupon codes against a remote configuration written to disk and reads the outcome from
 * the user records, the toasts, the log and the reward page's parameter. Entries writes the
 * records, Request redeems a code, and Page fetches what the reward page was opened with. The
 * tests cover the form of a code, single redemption, the grants with their order, and records
 * refused as a whole. A move to another world starts only in the page's OnExit, so the tests
 * concerned call it themselves, after BuildTransition has set up the scene change.
 */
#include "rules/Coupon.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Text/StringEx.h"
#include "flow/SceneChanges.h"
#include "modes/GameSceneManager.h"
#include "modes/LobbyReadyState.h"
#include "ui/UITransition.h"
#include "platform/render/Animator.h"
#include "ui/lobby/UIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"
#include "rules/CouponData.h"
#include "game/rules/RewardKeys.h"
#include "support/FakeRewardNeighbours.h"
#include "support/TempHome.h"
#include "rules/UIPopRewardPageParam.h"
#include "userdata/Asset.h"
#include "userdata/ManagerInfo.h"
#include "userdata/PlayInfo.h"
#include "userdata/RewardEtc.h"
#include "userdata/Shop.h"
#include "userdata/World.h"

namespace {

using Lines = std::vector<std::string>;

using testsupport::RewardKeys;

class CouponTest : public rewardtest::RewardRulesTest {
protected:
    void SetUp() override {
        RewardRulesTest::SetUp();
        home = std::make_unique<testsupport::TempHome>();
        Listen();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the home goes while the base fixture still stands.
        home.reset();
        RewardRulesTest::TearDown();
    }
    // The remote configuration's entries, as the desktop reads them.
    void Entries(const std::string& json) {
        const auto path = platform::Application::persistentDataPath() / "remote-config.json";
        // An ofstream creates the file but not its directory, so the directory has to come first.
        // Opening truncates, so each call replaces all earlier entries, and the temporary stream
        // is closed at the end of its statement, before a request can read the file.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << json;
    }
    // The first scene's UI manager with its transition, which a scene change plays.
    void BuildTransition() {
        auto* root = platform::GameObject::Create("UIManager");
        UIManager* ui = root->AddComponent<UIManager>();
        auto* cover = platform::GameObject::Create("Transition");
        cover->transform()->SetParent(root->transform(), false);
        auto* animator = cover->AddComponent<platform::Animator>();
        animator->runtimeAnimatorController(UITransition::MakeController(0.5f, 0.5f));
        UITransition* transition = cover->AddComponent<UITransition>();
        transition->anim = animator;
        cover->SetActive(false);
        ui->Transition = transition;
        // The game's move back into the lobby, as the program's registration answers it.
        SceneChanges::Register([](SceneChanges::Callback onChanged) {
            // Once this change has begun, IsChanging reports it, which is how the tests see that a
            // world move was started.
            GameSceneManager::Instance()->ChangeScene<LobbyReadyState>(std::move(onChanged));
        });
    }
    // Null when the last UI parameter heard is of another type, so callers assert before reading
    // the reward box.
    UIPopRewardPageParam* Page() {
        UIPopRewardPageParam* page = nullptr;
        return Tessary::TryCast(rewardtest::HearingUI::lastParams, page) ? page : nullptr;
    }
    std::unique_ptr<testsupport::TempHome> home;
};

TEST_F(CouponTest, ACodeIsOneWhateverItsCaseAndIsRedeemedOnce) {
    Entries(R"({"COUPON_WELCOME_1": {"Gem": 5}})");
    // The typed code is matched in upper case behind the prefix: welcome_1 finds COUPON_WELCOME_1.
    // IsUsable, in contrast, is given the full key.
    Coupon::Request("welcome_1");
    EXPECT_EQ(Core().asset()->gem(), 5);
    EXPECT_FALSE(Coupon::IsUsable("COUPON_WELCOME_1"));

    // The second time only the duplicate toast, whatever the entry now holds.
    Entries(R"({"COUPON_WELCOME_1": "not a record"})");
    // The entry is malformed by now, so a duplicate toast instead of the wrong-coupon one shows
    // that earlier use is checked before the record is judged.
    Coupon::Request("WELCOME_1");
    EXPECT_EQ(Core().asset()->gem(), 5);
    EXPECT_EQ(rewardtest::Toasts(), ToastKeys({"Lo_UI_ReceiveCouponReward", "Lo_UI_DuplicateCoupon"}));
}

TEST_F(CouponTest, CodesOutsideTheirFormAreWrongBeforeAnyLookup) {
    // Three of the bad codes do have an entry worth 5 gems, so a lookup that went ahead would show
    // up in the gem count.
    Entries(R"({"COUPON_ ABC": {"Gem": 5}, "COUPON_A-B": {"Gem": 5}, "COUPON_": {"Gem": 5}})");
    // The 33 letters are one over the limit, since 32 are accepted at the end of the test. The
    // last code is a single non-ASCII letter in UTF-8.
    for (const std::string& code : Lines{" ABC", "A-B", "", std::string(33, 'A'), "\xC3\x84"}) {
        Coupon::Request(code);
    }
    Coupon::Request("NOSUCHCODE");
    // Five malformed codes and one well-formed but unknown code give six identical toasts.
    EXPECT_EQ(rewardtest::Toasts(), std::vector<std::string>(6, StringEx::ToLang("Lo_UI_WrongCoupon")));
    EXPECT_EQ(Core().asset()->gem(), 0);
    EXPECT_EQ(Core().playInfo()->coupon.Count(), 0);
    EXPECT_TRUE(Coupon::IsWellFormedCode(std::string(32, 'z')));
}

TEST_F(CouponTest, ARecordGrantsInOrderShowsThePageAndMovesTheWorldOnClosing) {
    BuildTransition();
    Core().world()->OnNewWorld("World_1_3");  // level 3
    // Amounts of zero or less and unknown names are passed over without spoiling the record:
    // Hammer, GoldNut and Unknown leave no line on the page, while Gem and PetCoin are granted.
    Entries(R"({"COUPON_BIG": {"Packages": ["Shop_Main_Package_Lab"], "Managers": ["Managers_7"],
                "Pets": ["Pet_1"], "World": 4, "Gem": 10, "Hammer": -5, "GoldNut": 0, "PetCoin": 3,
                "Unknown": [1, 2]}})");
    Coupon::Request("big");
    EXPECT_EQ(Core().shop()->GetBc("Shop_Main_Package_Lab"), 1);
    EXPECT_TRUE(Core().rewardEtc()->HasPackageLabo());
    // Managers_3 is not listed in the record; it comes with the move from level 3 to 4 and
    // therefore stands after the listed Managers_7 in the reward box.
    EXPECT_TRUE(Core().manInfo()->HasCard("Managers_3"));
    EXPECT_EQ(Core().asset()->Get(AssetKind::GoldHammer), 0);
    UIPopRewardPageParam* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(RewardKeys(page->rewardBox.rManagers), (Lines{"Reward_Managers_7=1", "Reward_Managers_3=1"}));
    EXPECT_EQ(RewardKeys(page->rewardBox.rAssets), (Lines{"Reward_Asset_Gem=10", "Reward_Asset_PetCoin=3"}));
    EXPECT_EQ(RewardKeys(page->rewardBox.rPets), (Lines{"Reward_Pet_1=1"}));

    EXPECT_FALSE(GameSceneManager::Instance()->IsChanging());
    page->OnExit();
    EXPECT_TRUE(GameSceneManager::Instance()->IsChanging());
}

TEST_F(CouponTest, TheWorldOnlyMovesForward) {
    BuildTransition();
    Core().world()->OnNewWorld("World_2_2");  // level 9
    Core().manInfo()->AddManager("Managers_3", 1);
    Entries(R"({"COUPON_BACK": {"World": 4}})");
    Coupon::Request("BACK");
    UIPopRewardPageParam* page = Page();
    // The page opens even though this record yields nothing to show.
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->rewardBox.IsEmpty());  // the sale manager is owned already
    page->OnExit();
    // The record asks for level 4 while the player is at 9, so closing the page starts no scene
    // change.
    EXPECT_FALSE(GameSceneManager::Instance()->IsChanging());
}

TEST_F(CouponTest, AMalformedRecordChangesNothing) {
    // Each record has a single fault. The later ones pair it with a valid Gem of 5, so granting
    // before the whole record is checked would leave gems behind. The amount 3000000000 is above
    // 2147483647, the largest signed 32-bit value.
    const Lines records{R"({broken)",
                        R"([{"Gem": 5}])",
                        R"("text")",
                        R"({"Gem": "5"})",
                        R"({"Gem": 5.5})",
                        R"({"Gem": 3000000000})",
                        R"({"Gem": null})",
                        R"({"IOSCoupon": "yes", "Gem": 5})",
                        R"({"Gem": 5, "Managers": "Managers_1"})",
                        R"({"Gem": 5, "Managers": ["Managers_99"]})",
                        R"({"Gem": 5, "Pets": [1]})",
                        R"({"Gem": 5, "Packages": ["Shop_Nowhere"]})",
                        R"({"Gem": 5, "World": 53})",
                        R"({"Gem": 5, "World": 50})"};  // the fiftieth row is an event world
    for (const std::string& record : records) {
        // Built from a std::string, the JSON value is a string, and dump quotes and escapes it, so
        // the file as a whole stays valid JSON even around the broken record.
        Entries(R"({"COUPON_BAD": )" + nlohmann::ordered_json(record).dump() + "}");
        // The new capture and the cleared lists tie the single error and the single toast to this
        // record alone.
        platform::LogCapture log;
        rewardtest::Toasts().clear();
        rewardtest::Heard().clear();
        Coupon::Request("BAD");
        EXPECT_EQ(rewardtest::Toasts(), ToastKeys({"Lo_UI_WrongCoupon"})) << record;
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u) << record;
        // A refused code is not marked as used. The loop depends on that too, because every round
        // requests the same code and would otherwise get the duplicate toast.
        EXPECT_TRUE(Coupon::IsUsable("COUPON_BAD")) << record;
        EXPECT_EQ(Core().asset()->gem(), 0) << record;
        EXPECT_EQ(std::count(rewardtest::Heard().begin(), rewardtest::Heard().end(), "ui:OpenUIRewardPage"), 0);
    }
}

}  // namespace
