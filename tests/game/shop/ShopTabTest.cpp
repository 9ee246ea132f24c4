/*
 * Opens the real shop tab in the lobby and checks which sub-tab, panels and product slots it shows
 * as unlocks, tickets and purchases change. A test first unlocks the shop, may choose the
 * remembered sub-tab in RuntimeDataManager, and then switches to menu tab 0. After that it changes
 * the unlocks, balances or shop record directly and sends a UI event, upon which the panels
 * rebuild their slots. The results are read from the panels' slot lists, from the active state of
 * their objects and, for adverts, from the analytics file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/RuntimeDataManager.h"
#include "game/shop/ShopScreenFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Application.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/AnalyticsRecord.h"
#include "rules/UnlockManager.h"
#include "tables/Shop.h"
#include "tables/TableUnlockData.h"
#include "tables/Unlock.h"
#include "ui/lobby/UIManager.h"
#include "ui/shop/UIShopCategory.h"
#include "ui/shop/UIShopCategoryAsset.h"
#include "ui/shop/UIShopCategoryManagerGacha.h"
#include "ui/shop/UIShopCategoryPackage.h"
#include "ui/shop/UIShopCategoryPackageSpecial.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/shop/UIShopTabPackage.h"
#include "ui/shop/UIShopTabAsset.h"
#include "ui/shop/UIShopTabHire.h"
#include "ui/text/UIText.h"
#include "userdata/WorldTypeEx.h"
#include "ui/shop/UIShopCategoryManagerDaily.h"
#include "ui/shop/UISlotShopBase.h"
#include "ui/tabs/UITabShopState.h"
#include "ui/tabs/UITabShopView.h"

using namespace shoptest;

namespace {

class ShopTabTest : public ShopScreenFixture {
protected:
    // Menu tab 0 is the shop. The cast gives null if the lobby has another kind of view there, so
    // a test checks the result before reading from it.
    static UITabShopView* View() {
        return dynamic_cast<UITabShopView*>(UIManager::Instance()->GetLobbyTabView(0));
    }
    // Half a second runs on each side of the event: before it, so that an earlier change can
    // settle, and after it, so that the view is up when the test reads it.
    void ToTab(int index) {
        Seconds(0.5);
        Tessary::UIStateManager::Send(EventName::UI::OnChangeMenuTab, index);
        Seconds(0.5);
    }
    // ASSERT_NE leaves only this helper, not the calling test, so after a missing row the test
    // runs on with the feature still locked.
    static void Open(UnlockType type) {
        const auto* row = Tables::Unlock::Get(type);
        ASSERT_NE(row, nullptr) << static_cast<int>(type);
        UnlockManager::In()->Unlock(row->Key());
    }
    // The product keys a panel shows, in order.
    static std::vector<std::string> Shown(const UI::UIShopCategory* panel) {
        // Read from the panel's slot list, not from the screen: a slot scrolled out of sight
        // counts, and a slot of another kind is skipped.
        std::vector<std::string> keys;
        for (const auto& ref : panel->slots)
            if (const auto* slot = dynamic_cast<const UI::UISlotShopBase*>(ref.get())) keys.push_back(slot->productKey);
        return keys;
    }
    // The analytics lines naming the advert placement since the last call.
    static int Impressions(const std::string& placement) {
        // Flushed first, so that events still held in memory are in the file when it is read.
        platform::AnalyticsRecord::Flush();
        const auto path = platform::Application::persistentDataPath() / platform::AnalyticsRecord::FILE_NAME;
        int n = 0;
        {
            // The inner block closes the stream before the file is removed, since some platforms
            // refuse to delete an open file. If no file exists yet, the loop reads nothing and the
            // count is 0.
            std::ifstream in(path);
            for (std::string line; std::getline(in, line);)
                // Each event is written once per sink: count the analytics sink's lines.
                n += line.find("\"sink\":\"analytics\"") != std::string::npos &&
                     line.find("IMPRESSION") != std::string::npos && line.find(placement) != std::string::npos;
        }
        // Removing the file is what makes the next call count from zero.
        std::filesystem::remove(path);
        return n;
    }
    // Null when another sub-tab is current, so a non-null result also proves which sub-tab is
    // shown. View() must not be null here.
    static UI::UIShopTabAsset* AssetTab() { return dynamic_cast<UI::UIShopTabAsset*>(View()->CurrentTab()); }
    static UI::UIShopTabHire* HireTab() { return dynamic_cast<UI::UIShopTabHire*>(View()->CurrentTab()); }
};

TEST_F(ShopTabTest, TheFirstOpeningShowsPackagesAndTheNextTheSubTabShownLast) {
    Open(UnlockType::Shop);
    ToTab(0);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->tabState, ShopTabType::Package);
    ASSERT_NE(View()->CurrentTab(), nullptr) << Said();
    EXPECT_TRUE(View()->CurrentTab()->gameObject()->activeSelf());

    Tap(*View(), "SubTabs/BtnAsset");
    ASSERT_NE(AssetTab(), nullptr);
    EXPECT_TRUE(ShownAt(*View(), "SubTabs/BtnAsset/Selected"));
    EXPECT_FALSE(ShownAt(*View(), "SubTabs/BtnPackage/Selected"));
    // The package tab is kept and only switched off when another one takes its place.
    EXPECT_FALSE(View()->tabs[0]->gameObject()->activeSelf());
    // The choice is stored outside the view, which lets the next opening find it; other tests
    // write it before ToTab to open on the sub-tab they need.
    EXPECT_EQ(RuntimeDataManager::In()->shopTabType(), ShopTabType::Asset);

    ToTab(2);
    ToTab(0);
    EXPECT_EQ(View()->tabState, ShopTabType::Asset);
    ASSERT_NE(AssetTab(), nullptr);

    // A request naming the sub-tab wins over the one shown last.
    ToTab(2);
    Seconds(0.5);
    // The first number is the menu tab, the second the sub-tab. Asset is the one remembered here,
    // so landing on Hire shows that the request decided.
    Tessary::UIStateManager::Send(EventName::UI::OnChangeMenuTabWithIndex, 0, 1);
    Seconds(0.5);
    EXPECT_EQ(View()->tabState, ShopTabType::Hire);
    EXPECT_NE(HireTab(), nullptr);
}

TEST_F(ShopTabTest, TheAssetSubTabShowsEveryRowOfItsCategoriesAndLabPointsOnlyOnceTheLaboratoryOpens) {
    Open(UnlockType::Shop);
    RuntimeDataManager::In()->shopTabType(ShopTabType::Asset);
    ToTab(0);
    UI::UIShopTabAsset* tab = AssetTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Shown(tab->gem.get()), Tables::Shop::GetProducts(WorldType::Main, ShopCategory::Gem));
    EXPECT_EQ(Shown(tab->money.get()), Tables::Shop::GetProducts(WorldType::Main, ShopCategory::Money));
    // Without this, two empty lists would satisfy the comparison above.
    EXPECT_FALSE(tab->gem->slots.empty());
    EXPECT_FALSE(tab->labPoint->gameObject()->activeSelf());
    Open(UnlockType::Laboratory);
    // The unlock is followed by a refresh event, and the panel's state is read only once that has
    // been handled.
    Tessary::UIStateManager::Send(EventName::UI::RefreshAsset);
    Frames(1);
    EXPECT_TRUE(tab->labPoint->gameObject()->activeSelf());

    // A refresh rebuilds from the pool: the same slot objects come back and no new ones are made.
    const size_t objects = platform::GameObject::FindObjectsOfType<platform::Transform>(true).size();
    for (int i = 0; i < 3; ++i) Tessary::UIStateManager::Send(EventName::UI::RefreshAsset);
    Frames(1);
    EXPECT_EQ(platform::GameObject::FindObjectsOfType<platform::Transform>(true).size(), objects);
    EXPECT_EQ(Shown(tab->gem.get()), Tables::Shop::GetProducts(WorldType::Main, ShopCategory::Gem));
}

TEST_F(ShopTabTest, HireSlotsShowTheTutorialFreeDrawUntilBoughtAndTicketTwinsWhileTicketsAreHeld) {
    Open(UnlockType::Shop);
    RuntimeDataManager::In()->shopTabType(ShopTabType::Hire);
    ToTab(0);
    ASSERT_NE(HireTab(), nullptr);
    UI::UIShopCategoryManagerGacha* gacha = HireTab()->gacha.get();
    const std::string free = Tables::Shop::GetTutorialFreeKey(WorldType::Main);
    ASSERT_FALSE(free.empty());
    // The tutorial draw stands in the place of the first grade draw, so the lists below make sense
    // only while it is unbought.
    ASSERT_FALSE(ShopRecord().IsBought(free));
    // No special ticket ever held: the grade draws only.
    EXPECT_EQ(Shown(gacha), (std::vector<std::string>{free, "Shop_Main_Gacha_2"}));

    ShopRecord().Buy(free);
    Hold(AssetKind::PremiumGachaTicket, 1);
    Tessary::UIStateManager::Send(EventName::UI::RefreshAsset);
    Frames(1);
    // Each slot is decided by its own ticket. With the tutorial draw bought, the first slot falls
    // back to the plain draw, as no normal ticket is held, while the premium ticket turns the
    // second into its ticket twin.
    EXPECT_EQ(Shown(gacha), (std::vector<std::string>{"Shop_Main_Gacha_1",
                                                     Tables::Shop::GetGachaTicketKey(WorldType::Main, 2)}));
    Hold(AssetKind::GachaTicket, 1);
    Tessary::UIStateManager::Send(EventName::UI::RefreshAsset);
    Frames(1);
    // One normal ticket is now enough to turn the first slot as well.
    EXPECT_EQ(Shown(gacha).front(), Tables::Shop::GetGachaTicketKey(WorldType::Main, 1));
}

TEST_F(ShopTabTest, TheDailyRefreshButtonShowsItsCoolTimeOnlyWhileItIsGrey) {
    Open(UnlockType::Shop);
    Open(UnlockType::DailyShopMain);
    RuntimeDataManager::In()->shopTabType(ShopTabType::Hire);
    ToTab(0);
    ASSERT_NE(HireTab(), nullptr);
    UI::UIShopCategoryManagerDaily* daily = HireTab()->managerDaily.get();
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(daily->txtAdCoolTime.get(), nullptr);
    const platform::GameObject* cool = daily->txtAdCoolTime->gameObject();
    const std::string reset = WorldTypeEx::ShopDailyManagerResetKey(WorldType::Main);
    // Guards the start: the cool time can only be seen to appear if the button is usable first.
    ASSERT_TRUE(ShopRecord().IsBuyable(reset));
    EXPECT_FALSE(cool->activeSelf());
    // Watched up to today's limit: the button greys and shows what is left until it may be used again.
    for (int i = 0; i < 10 && ShopRecord().IsBuyable(reset); ++i) ShopRecord().Buy(reset);
    // The loop above gives up after ten purchases, so a limit higher than that fails here and does
    // not hang the test.
    ASSERT_FALSE(ShopRecord().IsBuyable(reset));
    // No refresh event is sent; the button has to notice the spent limit by itself as time passes.
    Seconds(1.5);
    EXPECT_TRUE(cool->activeSelf());
}

TEST_F(ShopTabTest, PackagesHideBehindTheirUnlockKeyAndOnceSoldOutOnlyWhenTheyDisappear) {
    Open(UnlockType::Shop);
    ToTab(0);
    auto* tab = dynamic_cast<UI::UIShopTabPackage*>(View()->CurrentTab());
    ASSERT_NE(tab, nullptr);
    // Reads the slot list anew at each call, so the same question can be asked before and after a
    // rebuild.
    const auto shows = [&](const std::string& key) {
        const std::vector<std::string> keys = Shown(tab->package.get());
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    EXPECT_TRUE(shows("Shop_Main_Package_ADFree"));
    EXPECT_TRUE(shows("Shop_Main_Package_AdRemove"));
    EXPECT_FALSE(shows("Shop_Main_Package_FactoryX3"));
    // Bought to their limit: the one that disappears goes, the other stays.
    for (const char* key : {"Shop_Main_Package_ADFree", "Shop_Main_Package_AdRemove"})
        for (int i = 0; i < 10 && ShopRecord().IsBuyable(key); ++i) ShopRecord().Buy(key);
    // Unlocked by its key, as Open() takes an UnlockType. The event below then brings this change
    // and the purchases to the panel in one rebuild.
    UnlockManager::In()->Unlock("Unlock_Package_FactoryX3");
    ASSERT_FALSE(ShopRecord().IsBuyable("Shop_Main_Package_ADFree"));
    Tessary::UIStateManager::Send(EventName::UI::OnShopPurchase);
    Frames(1);
    // Being sold out is not enough to hide a package: this one can no longer be bought and still
    // keeps its slot.
    EXPECT_TRUE(shows("Shop_Main_Package_ADFree"));
    EXPECT_FALSE(shows("Shop_Main_Package_AdRemove"));
    EXPECT_TRUE(shows("Shop_Main_Package_FactoryX3"));
}

TEST_F(ShopTabTest, AnAdvertProductAnnouncesItselfOnEntryAndNotAgainOnEachRefreshOfItsSubTab) {
    // Switched on before the tab opens, as the test reads its results from the event log.
    GameConfig::Instance()->EnableLogEvent = true;
    Open(UnlockType::Shop);
    RuntimeDataManager::In()->shopTabType(ShopTabType::Asset);
    (void)Impressions("SHOP_GEM_MAIN");
    // The line before throws away whatever was logged earlier, so the count of 1 comes from this
    // opening alone.
    ToTab(0);
    ASSERT_NE(AssetTab(), nullptr);
    EXPECT_EQ(Impressions("SHOP_GEM_MAIN"), 1);
    // A reward flying in sends a refresh per icon.
    for (int i = 0; i < 20; ++i) Tessary::UIStateManager::Send(EventName::UI::RefreshAsset);
    Frames(1);
    // The last count removed the file, so a single impression from the 20 refreshes would show
    // here.
    EXPECT_EQ(Impressions("SHOP_GEM_MAIN"), 0);
    // Entering the sub-tab again announces it again.
    Tap(*View(), "SubTabs/BtnHire");
    // Hire has to come in between: the tap on Asset is then a true entry and not a tap on the
    // sub-tab already open.
    Tap(*View(), "SubTabs/BtnAsset");
    EXPECT_EQ(Impressions("SHOP_GEM_MAIN"), 1);
}

TEST_F(ShopTabTest, SpecialPackagesPageWithDotsAndArrowsAndShowTheSoldOutPanelWhenNoneIsLeft) {
    Open(UnlockType::Shop);
    ToTab(0);
    auto* tab = dynamic_cast<UI::UIShopTabPackage*>(View()->CurrentTab());
    ASSERT_NE(tab, nullptr);
    UI::UIShopCategoryPackageSpecial* special = tab->special.get();
    ASSERT_NE(special, nullptr);
    // Before the first special package opens the panel is not shown at all.
    EXPECT_FALSE(special->gameObject()->activeSelf());

    // One event and one frame, after which the panel is read in its rebuilt state.
    const auto refresh = [&] {
        Tessary::UIStateManager::Send(EventName::UI::RefreshAsset);
        Frames(1);
    };
    // Gives the index of the first lit dot, or -1 when none is lit, which also covers a panel
    // without dots.
    const auto litDot = [&] {
        const std::vector<platform::Toggle*> dots = special->toggleGroup->toggles();
        for (size_t i = 0; i < dots.size(); ++i)
            if (dots[i]->isOn()) return static_cast<int>(i);
        return -1;
    };
    struct Look {
        bool left, right, soldOut;
    };
    // Takes both arrows and the sold-out state at one moment, so that a check never mixes two
    // states of the panel.
    const auto look = [&] {
        return Look{special->left->activeSelf(), special->right->activeSelf(), special->soldOutToggler->_toggle};
    };

    UnlockManager::In()->Unlock("Unlock_SpecialPackage_1");
    refresh();
    EXPECT_TRUE(special->gameObject()->activeSelf());
    EXPECT_EQ(Shown(special), (std::vector<std::string>{"Shop_Main_Package_Special_1"}));
    EXPECT_EQ(special->dots.size(), 1u);
    EXPECT_EQ(special->snap->pageCount(), 1);
    Look one = look();
    EXPECT_FALSE(one.left || one.right || one.soldOut);  // a single page needs no arrows

    UnlockManager::In()->Unlock("Unlock_SpecialPackage_2");
    UnlockManager::In()->Unlock("Unlock_SpecialPackage_3");
    refresh();
    // Fatal, because the paging below counts on exactly three pages: 0 has only the right arrow, 1
    // has both and 2 has only the left.
    ASSERT_EQ(Shown(special), (std::vector<std::string>{"Shop_Main_Package_Special_1", "Shop_Main_Package_Special_2",
                                                        "Shop_Main_Package_Special_3"}));
    ASSERT_EQ(special->toggleGroup->toggleCount(), 3u);  // the dots of the build before are gone
    EXPECT_EQ(special->snap->currentPage(), 0);
    EXPECT_EQ(litDot(), 0);
    Look first = look();
    EXPECT_FALSE(first.left);
    EXPECT_TRUE(first.right);

    // The arrows page through; the last page hides the right one.
    Tap(*special, "BtnRight");
    // Time for the page to slide into place before its number and dot are read.
    Seconds(0.5);
    EXPECT_EQ(special->snap->currentPage(), 1);
    EXPECT_EQ(litDot(), 1);
    Look middle = look();
    EXPECT_TRUE(middle.left && middle.right);
    Tap(*special, "BtnRight");
    Seconds(0.5);
    Look last = look();
    EXPECT_TRUE(last.left);
    EXPECT_FALSE(last.right);

    // A rebuild starts again on the first page; a package sold out (they all disappear) leaves with its dot.
    for (int i = 0; i < 10 && ShopRecord().IsBuyable("Shop_Main_Package_Special_2"); ++i)
        ShopRecord().Buy("Shop_Main_Package_Special_2");
    // The panel stands on page 2 of three when this arrives. The rebuild leaves two packages, so a
    // page number kept from before would point past the end.
    Tessary::UIStateManager::Send(EventName::UI::OnShopPurchase);
    Frames(1);
    EXPECT_EQ(Shown(special), (std::vector<std::string>{"Shop_Main_Package_Special_1", "Shop_Main_Package_Special_3"}));
    EXPECT_EQ(special->toggleGroup->toggleCount(), 2u);
    EXPECT_EQ(special->snap->currentPage(), 0);

    for (const char* key : {"Shop_Main_Package_Special_1", "Shop_Main_Package_Special_3"})
        for (int i = 0; i < 10 && ShopRecord().IsBuyable(key); ++i) ShopRecord().Buy(key);
    refresh();
    EXPECT_TRUE(Shown(special).empty());
    EXPECT_EQ(special->toggleGroup->toggleCount(), 0u);
    // With the last two sold, no slot and no dot is left, and the sold-out panel takes their place
    // while the special panel itself stays.
    Look none = look();
    EXPECT_FALSE(none.left || none.right);
    EXPECT_TRUE(none.soldOut);
    EXPECT_TRUE(ShownAt(*special, "SoldOut"));

    // A row without an unlock key never shows: the event worlds' special rows name none.
    special->OnEnter(WorldType::GoldMine, ShopCategory::SpecialPackage);
    special->OnRefresh();
    // Shows that the rows do exist, so the empty list below comes from hiding them and not from an
    // empty table.
    EXPECT_FALSE(Tables::Shop::GetProducts(WorldType::GoldMine, ShopCategory::SpecialPackage).empty());
    EXPECT_TRUE(Shown(special).empty());
    special->OnExit();
}

}  // namespace
