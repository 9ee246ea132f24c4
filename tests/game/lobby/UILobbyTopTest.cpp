/*
 * Checks the lobby's top bar: which counters are visible, what they read and on which sorting
 * layer they are drawn. Tests write the player's data or the amounts still flying towards the bar,
 * send a bus message and read the result through probes on scene paths. Visibility follows a mask
 * per world or screen, with one earlier mask remembered. Raising above popups is counted for each
 * counter, so a raise needs its own lower before the counter drops back.
 */
#include "ui/lobby/UILobbyTopView.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>

#include "Tessary/State/UIStateManager.h"
#include "flow/RuntimeDataManager.h"
#include "game/lobby/LobbyRunFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "rules/FocusObject.h"
#include "Tessary/Pool/Pool.h"
#include "flow/PoolManager.h"
#include "ui/lobby/TopBarModeEx.h"
#include "ui/lobby/UIADDrone.h"
#include "ui/lobby/UIBigsetText.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/UIPopSettingState.h"
#include "ui/lobby/UIPopSettingView.h"
#include "ui/lobby/UIPopUserInfoState.h"
#include "ui/lobby/UITopBar.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"
#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using namespace lobbytest;

namespace {

class UILobbyTopTest : public LobbyRunFixture {
protected:
    // The argument includes inactive children; a pooled drone is inactive and would not be found
    // without it.
    static bool HasDrone(const platform::GameObject& pool) {
        return !pool.GetComponentsInChildren<UIADDrone>(true).empty();
    }
    static UILobbyTopView* View() { return UIManager::Instance()->UILobbyTopView(); }
    static UserData::Asset& Wallet() { return *User::data()->asset(); }
    static bool Shown(const char* name) { return Counter(name).Shown(); }
    // The layer tells whether a counter is raised: "UI_0" at rest, "UI_1" while raised.
    static std::string Layer(const char* name) {
        return Counter(name).object()->GetComponent<platform::Canvas>()->sortingLayerName();
    }
    // The counters a new player's lobby shows, in their slots from the left.
    static constexpr const char* MAIN[] = {"TopUserLv", "TopHammer", "TopMoney", "TopGem"};
    // Together with MAIN this lists the counters the first test looks at, so one that is added to
    // the bar has to go into either list to be checked.
    static constexpr const char* OTHERS[] = {"TopPickAxe", "TopPachinkoBall", "TopGold", "TopCube", "TopStar",
                                             "TopDrill",   "TopDiamond",      "TopLabPoint", "TopPetCoin",
                                             "TopGoldNut", "TopRushCard"};
};

TEST_F(UILobbyTopTest, ANewPlayersLobbyShowsItsLevelHammersMoneyAndGemsWithTheirValues) {
    for (const char* name : MAIN) EXPECT_TRUE(Shown(name)) << name;
    for (const char* name : OTHERS) EXPECT_FALSE(Shown(name)) << name;
    const UserData::UserDataCore* core = User::data();
    // The expected texts come from the player's data and not from fixed numbers, so the starting
    // amounts can change without breaking the test. For money only the presence of a text is
    // checked.
    EXPECT_EQ(Counter("TopGem").Text(), std::to_string(core->asset()->Get(AssetKind::Gem)));
    EXPECT_EQ(Counter("TopHammer").Text(), std::to_string(core->asset()->Get(AssetKind::GoldHammer)));
    EXPECT_EQ(Counter("TopUserLv").Text(), "1");
    EXPECT_FALSE(Counter("TopMoney").Text().empty());
    // The tutorial can point at them.
    for (const auto& [name, type] : {std::pair{"TopGem", FocusObjectType::UITopGem},
                                     std::pair{"TopUserLv", FocusObjectType::UITopUserLv},
                                     std::pair{"TopMoney", FocusObjectType::UITopMoney}}) {
        const FocusObject* focus = Counter(name).object()->GetComponent<FocusObject>();
        ASSERT_NE(focus, nullptr) << name;
        EXPECT_EQ(focus->type, type) << name;
    }
}

TEST_F(UILobbyTopTest, EveryPictureOfTheLobbyFrameAndTheDroneIsInTheSpriteManifest) {
    Tessary::UIStateManager::Send("DroneGen");  // locked: spawned and pooled at once, so its template is built
    int pictures = 0;
    const Tessary::Pool* pool = PoolManager::Instance()->UIPool();
    ASSERT_NE(pool, nullptr);
    // Two roots are searched, because pooled objects hang under the pool and not under the lobby's
    // root.
    for (const platform::GameObject* object : {platform::GameObject::Find("UIRootLobby"), pool->gameObject()}) {
        ASSERT_NE(object, nullptr);
        for (const platform::Image* image : object->GetComponentsInChildren<platform::Image>(true)) {
            ++pictures;
            EXPECT_NE(image->sprite(), nullptr) << image->gameObject()->name();
        }
    }
    // Guards the loop above, which would pass without checking anything if the search found no
    // images.
    EXPECT_GT(pictures, 30);
    // Shows that the drone was among the pooled objects when the pictures were checked.
    EXPECT_TRUE(HasDrone(*pool->gameObject()));
}

TEST_F(UILobbyTopTest, CountersShowWhatWillBeHeldOnceTheFlyingRewardsLand) {
    RuntimeDataManager* runtime = RuntimeDataManager::In();
    // With 500 held and 100 still flying the counter reads 400, and clearing the flying amount
    // brings back 500 with the wallet untouched.
    Wallet().Set(AssetKind::Gem, 500);
    runtime->SetCacheAsset(static_cast<int>(AssetKind::Gem), 100);
    Tessary::UIStateManager::Send("RefreshAsset");
    EXPECT_EQ(Counter("TopGem").Text(), "400");
    runtime->ClearCachedResource();
    Tessary::UIStateManager::Send("RefreshAsset");
    EXPECT_EQ(Counter("TopGem").Text(), "500");
    // Here 50 less 100 would be negative, so the counter stops at 0. The redraw is asked for under
    // a different message than before, and the gem counter has to follow both.
    Wallet().Set(AssetKind::Gem, 50);
    runtime->SetCacheAsset(static_cast<int>(AssetKind::Gem), 100);
    Tessary::UIStateManager::Send("RefreshDiamond");
    EXPECT_EQ(Counter("TopGem").Text(), "0");

    // A wallet less what flies into it; a packer, which the flying amount has left, plus it.
    User::data()->bigset()->Set(BigsetKind::Money, Tessary::BigNum(1000));
    User::data()->bigset()->Set(BigsetKind::PackerMoney, Tessary::BigNum(1000));
    // The same 200 count in opposite directions: the wallet shows 1000 - 200 = 800, the packer
    // 1000 + 200 = 1200. With 5000 flying, the wallet stops at 0 and does not show -4000.
    runtime->SetCacheBigset(static_cast<int>(BigsetKind::Money), Tessary::BigNum(200));
    runtime->SetCacheBigset(static_cast<int>(BigsetKind::PackerMoney), Tessary::BigNum(200));
    UIBigsetText::Data data;
    UIBigsetText::Data::SetValueToUserData(data, BigsetKind::Money);
    EXPECT_EQ(data.value, Tessary::BigNum(800));
    UIBigsetText::Data::SetValueToUserData(data, BigsetKind::PackerMoney);
    EXPECT_EQ(data.value, Tessary::BigNum(1200));
    runtime->SetCacheBigset(static_cast<int>(BigsetKind::Money), Tessary::BigNum(5000));
    UIBigsetText::Data::SetValueToUserData(data, BigsetKind::Money);
    EXPECT_EQ(data.value, Tessary::BigNum(0));
    // NONE and MAX name no amount of their own, so asking for them throws and no number is made
    // up.
    for (const BigsetKind kind : {BigsetKind::NONE, BigsetKind::MAX})
        EXPECT_THROW(UIBigsetText::Data::SetValueToUserData(data, kind), std::out_of_range);
}

TEST_F(UILobbyTopTest, APurchaseRaisesTheCounterOfTheCurrencyItSpends) {
    // Gem has a counter to raise. Cash maps to None, because the bar has no counter for it.
    EXPECT_EQ(TopBarModeEx::ToTopBarType(CurrencyType::Gem), TopBarType::Gem);
    EXPECT_EQ(TopBarModeEx::ToTopBarType(CurrencyType::Cash), TopBarType::None);
    Tessary::UIStateManager::Send("OnHighlightTopBar", TopBarModeEx::ToTopBarType(CurrencyType::Gem), true);
    EXPECT_EQ(Layer("TopGem"), "UI_1");
}

TEST_F(UILobbyTopTest, ASwitchedMaskComesBackWithOneStepOfHistory) {
    // The new mask replaces the old one: money goes and pet coins come, while the level belongs to
    // both and stays.
    Tessary::UIStateManager::Send("OnSwitchingTopBar", TopBarType::ShowPetCoin);
    EXPECT_FALSE(Shown("TopMoney"));
    EXPECT_TRUE(Shown("TopPetCoin"));
    EXPECT_TRUE(Shown("TopUserLv"));
    Tessary::UIStateManager::Send("OnSwitchingTopBarBefore");
    EXPECT_TRUE(Shown("TopMoney"));
    EXPECT_FALSE(Shown("TopPetCoin"));
    // Only one step: going back again swaps the two masks.
    Tessary::UIStateManager::Send("OnSwitchingTopBarBefore");
    EXPECT_FALSE(Shown("TopMoney"));
    EXPECT_TRUE(Shown("TopPetCoin"));
}

TEST_F(UILobbyTopTest, ACounterStaysRaisedOverPopupsUntilEveryRaiseIsLowered) {
    EXPECT_EQ(Layer("TopGem"), "UI_0");
    const auto highlight = [](bool on) { Tessary::UIStateManager::Send("OnHighlightTopBar", TopBarType::Gem, on); };
    // Two raises and one lower leave a count of 1, so the counter stays on "UI_1"; the second
    // lower brings it to 0 and back to "UI_0".
    highlight(true);
    highlight(true);
    highlight(false);
    EXPECT_EQ(Layer("TopGem"), "UI_1");
    highlight(false);
    EXPECT_EQ(Layer("TopGem"), "UI_0");
    EXPECT_EQ(Layer("TopMoney"), "UI_0");
    // A lower with nothing raised is reported and stays at nothing, so the next raise shows.
    highlight(false);
    EXPECT_EQ(Count("lowered without a raise"), 1) << Said();
    // Had the extra lower taken the count to -1, this raise would only bring it to 0 and the
    // counter would stay on "UI_0".
    highlight(true);
    EXPECT_EQ(Layer("TopGem"), "UI_1");
}

TEST_F(UILobbyTopTest, TheLevelSwitchRaisesTheLevelInTheMainWorldAndShowsItAloneInAnEventWorld) {
    // In the main world the level is already visible, so the switch changes its layer and leaves
    // the other counters where they are.
    Tessary::UIStateManager::Send("OnUserLvSwitchingAndHighlight", true);
    for (const char* name : MAIN) EXPECT_TRUE(Shown(name)) << name;
    EXPECT_EQ(Layer("TopUserLv"), "UI_1");
    Tessary::UIStateManager::Send("OnUserLvSwitchingAndHighlight", false);
    EXPECT_EQ(Layer("TopUserLv"), "UI_0");

    UILobbyTopModel goldMine;
    goldMine.wType = WorldType::GoldMine;
    // The view is entered directly with another world's model, which changes the set of counters
    // without leaving the lobby.
    View()->OnEnter(goldMine);
    for (const char* name : {"TopPickAxe", "TopPachinkoBall", "TopGold", "TopGem"}) EXPECT_TRUE(Shown(name)) << name;
    EXPECT_FALSE(Shown("TopUserLv"));
    // The gold mine's set has no level, so here the switch hides the four counters and shows the
    // level alone. Switching off brings the world's own set back.
    Tessary::UIStateManager::Send("OnUserLvSwitchingAndHighlight", true);
    EXPECT_TRUE(Shown("TopUserLv"));
    for (const char* name : {"TopPickAxe", "TopPachinkoBall", "TopGold", "TopGem"}) EXPECT_FALSE(Shown(name)) << name;
    EXPECT_EQ(Layer("TopUserLv"), "UI_1");
    Tessary::UIStateManager::Send("OnUserLvSwitchingAndHighlight", false);
    EXPECT_FALSE(Shown("TopUserLv"));
    EXPECT_TRUE(Shown("TopGold"));

    UILobbyTopModel outside;
    // The cast makes a world type for which the bar has no set of counters, and entering it must
    // throw.
    outside.wType = static_cast<WorldType>(4);
    EXPECT_THROW(View()->OnEnter(outside), std::out_of_range);
}

TEST_F(UILobbyTopTest, TheRushCardCounterShowsTheRefillTimeWhileCardsAreMissing) {
    // Five cards are the full number, as the "4 / 5" further down shows, so nothing is being
    // refilled and the timer stays hidden.
    Wallet().Set(AssetKind::RushCard, 5);
    Tessary::UIStateManager::Send("OnSwitchingTopBar", TopBarType::Rush);
    const testsupport::ScreenProbe timer(std::string(TOP_BAR) + "TopRushCard/Timer");
    ASSERT_TRUE(Shown("TopRushCard"));
    Frames(1);
    EXPECT_FALSE(timer.Shown());

    Wallet().Set(AssetKind::RushCard, 4);
    // Gives the missing card a refill time to count towards.
    User::data()->rushInfo()->SetChargeTime(RushType::GoldRush);
    Tessary::UIStateManager::Send("RefreshAsset");
    Seconds(1.0);
    EXPECT_TRUE(timer.Shown());
    // Only the form is matched, two digits each for hours, minutes and seconds, because the
    // remaining time depends on the clock.
    EXPECT_TRUE(std::regex_match(timer.Text(), std::regex(R"(\d\d:\d\d:\d\d)"))) << timer.Text();
    EXPECT_EQ(Counter("TopRushCard").Text(), "4 / 5");
    // The timer looks again every second.
    Wallet().Set(AssetKind::RushCard, 5);
    Seconds(1.0);
    EXPECT_FALSE(timer.Shown());
}

TEST_F(UILobbyTopTest, TheOptionButtonOpensTheSettingsOverTheLobbyOnce) {
    const testsupport::ScreenProbe option(std::string(TOP_BAR) + "BtnOption");
    ASSERT_TRUE(option.Shown());
    option.Tap(*run.engine);
    Seconds(1.0);
    ASSERT_EQ(Popups().size(), 1u) << Said();
    auto* settings = dynamic_cast<UIPopSettingState*>(Popups().back());
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->View(), nullptr);
    // The path is built from the view's own object, so the test does not fix where popups hang in
    // the scene.
    const testsupport::ScreenProbe title(testsupport::ScreenProbe::Of(*settings->View()->gameObject()).path() +
                                         "/Title");
    EXPECT_TRUE(title.Shown()) << title.path();
    // The lobby opens it singly: a second press leaves the one that stands.
    View()->OnClickOption();
    Frames(1);
    EXPECT_EQ(Popups().size(), 1u);
}

TEST_F(UILobbyTopTest, ATapOnACounterOpensThePlayersProfile) {
    // No test popup is registered in this test, so the tap has to open the game's own profile
    // screen. The gem counter stands for the others here.
    Counter("TopGem").Tap(*run.engine);
    Seconds(1.0);
    ASSERT_EQ(Popups().size(), 1u) << Said();
    EXPECT_NE(dynamic_cast<UIPopUserInfoState*>(Popups().back()), nullptr);
}

}  // namespace
