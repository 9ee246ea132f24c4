/*
 * Exercises the library popup with its product and story tabs: what each slot shows, how rewards
 * are collected, how the list glides to a waiting reward, which tab is remembered and how rows
 * return to their pool. The tests write the player's found products or current world, open the
 * popup by message and reach the rows through the view's tabs. A product slot goes from NotFound
 * to Found when its product is registered, and to Received once its gems are collected. Product
 * rows exist only while the list shows them, so lookups can return null and a row pointer must not
 * be kept across a tab switch.
 */
#include "ui/library/UIPopLibraryView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Pool/Pool.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "flow/PoolManager.h"
#include "flow/RuntimeDataManager.h"
#include "game/lobby/LobbyRunFixture.h"
#include "game/rules/RuleBusLog.h"
#include "kinds/AssetKind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingScrollList.h"
#include "tables/Product.h"
#include "tables/TableProductData.h"
#include "flow/ToastParam.h"
#include "ui/library/UIPopLibraryState.h"
#include "ui/library/UISlotLibraryProduct.h"
#include "ui/library/UISlotLibraryStory.h"
#include "ui/library/UITabLibrary.h"
#include "ui/lobby/UIPopLibraryParam.h"
#include "ui/text/UIText.h"
#include "ui/widget/UINoti.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/Asset.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

using namespace lobbytest;

namespace {

// The shipped game in its running main world with the library opened by its message; the found products and
// the player's world are set per test, and the UI bus is written down.
class UIPopLibraryTest : public LobbyRunFixture {
protected:
    void SetUp() override {
        // The base comes first because the bus log and the player record belong to the game it
        // brings up. Both product lists are then emptied, so what a test registers is all that
        // counts as found and nothing counts as paid.
        LobbyRunFixture::SetUp();
        ui = testsupport::RuleUIBusLog::Add();
        Play()->newProducts.Clear();
        Play()->newProductReward.Clear();
    }
    static UserData::PlayInfo* Play() { return User::data()->playInfo().get(); }
    static int Gems() { return User::data()->asset()->Get(AssetKind::Gem); }

    void Open(LibraryTabType tab) {
        Tessary::UIStateManager::Send("OpenUIPopLibrary", UIPopLibraryParam::Create(tab));
        Frames(1);
    }
    // Null when the library is not among the open popups, which the tests also use as proof that
    // it has closed. The tab helpers below dereference the result, so they need an open library.
    static UIPopLibraryView* View() {
        for (Tessary::BaseUISubState* popup : Popups())
            if (auto* state = dynamic_cast<UIPopLibraryState*>(popup)) return state->View();
        return nullptr;
    }
    static UITabLibraryProduct* ProductTab() {
        // Index 0 is the product tab and 1 the story tab, the same numbers OnTapBtnClick takes.
        return dynamic_cast<UITabLibraryProduct*>(View()->tabs[0].get());
    }
    static UITabLibraryStory* StoryTab() { return dynamic_cast<UITabLibraryStory*>(View()->tabs[1].get()); }
    static platform::RecyclingScrollList* List() { return ProductTab()->scroller->scroller.get(); }
    // Searches only the cells built at the moment, so a type scrolled out of view gives null. The
    // type is compared on each cell because the list reuses cells and a position says nothing
    // about the content.
    static UISlotLibraryProductGroup* Row(ProductType type) {
        for (const auto& cell : List()->ActiveCellViews()) {
            auto* row = dynamic_cast<UISlotLibraryProductGroup*>(cell.get());
            if (row != nullptr && row->type == type) return row;
        }
        return nullptr;
    }
    // Finds the product's type in the table first, then the type's row, then the slot within it.
    // The key must exist in the table; the result is null when the row is not built.
    static UISlotLibraryProduct* Slot(const std::string& product) {
        const auto type = Tables::Product::Get(product)->productType();
        UISlotLibraryProductGroup* row = Row(type);
        if (row == nullptr) return nullptr;
        for (const auto& slot : row->slots)
            if (slot && slot->product == product) return slot.get();
        return nullptr;
    }
    static bool Dot() {
        UI::UINoti* noti = View()->notiProudct.get();
        return noti != nullptr && noti->toggler->_toggle;
    }
    // True while an instance of that name is spawned, that is, out of the pool and in use; false
    // once all of them have been handed back.
    static bool Pooled(const std::string& name) { return PoolManager::Instance()->UISlotPool()->IsSpawned(name); }
    void Close() {
        View()->OnCloseSelf();
        Frames(2);
    }
    std::vector<std::string> Toasts() const { return ui->Toasts(); }
    int Heard(const std::string& name) const {
        return static_cast<int>(std::count(ui->names.begin(), ui->names.end(), name));
    }

    // Set in SetUp and only read afterwards; the fixture does not delete it.
    testsupport::RuleUIBusLog* ui = nullptr;
};

TEST_F(UIPopLibraryTest, WithNoRewardWaitingTheProductTabOpensAtTheFirstTypeWithTheDotOff) {
    Open(LibraryTabType::Product);
    ASSERT_NE(View(), nullptr) << Said();
    EXPECT_EQ(View()->Model->curTab.get(), ProductTab());
    EXPECT_TRUE(ProductTab()->gameObject()->activeSelf());
    EXPECT_FALSE(StoryTab()->gameObject()->activeSelf());
    EXPECT_EQ(ProductTab()->scroller->datas.size(), 10u);
    EXPECT_EQ(List()->NumberOfCells(), 10);
    // The distance between the starts of two neighbouring rows is one row plus one gap.
    EXPECT_FLOAT_EQ(List()->GetScrollPositionForDataIndex(1) - List()->GetScrollPositionForDataIndex(0),
                    UILibraryProductScroller::ROW_SIZE + List()->spacing);
    EXPECT_FALSE(Dot());
    // Longer than the glide to a waiting reward takes (the next test sees it finished after 1.1
    // s), so a list still at 0 was never sent anywhere.
    Seconds(1.2);
    EXPECT_FLOAT_EQ(List()->ScrollPosition(), 0.0f);
    // Only the visible types are built, each with a slot per product, all still unknown.
    EXPECT_LT(List()->ActiveCellViews().size(), 10u);
    UISlotLibraryProductGroup* fans = Row(ProductType::Fan);
    ASSERT_NE(fans, nullptr);
    EXPECT_EQ(fans->txtTypeName->text(), Tables::Product::GetTypeName(ProductType::Fan));
    ASSERT_EQ(fans->slots.size(), Tables::Product::GetProducts(ProductType::Fan).size());
    for (const auto& slot : fans->slots) EXPECT_EQ(slot->state, UISlotLibraryProduct::State::NotFound);
    // Opening the popup is enough to record the tab; no tab switch is needed.
    EXPECT_EQ(RuntimeDataManager::In()->libraryTabType(), LibraryTabType::Product);
}

TEST_F(UIPopLibraryTest, AWaitingAppleRewardGlidesTheListToItsTypeAndLightsTheDot) {
    Play()->RegistNewProduct("Product_Apple_3");
    Open(LibraryTabType::Product);
    ASSERT_NE(View(), nullptr) << Said();
    EXPECT_EQ(UILibraryProductScroller::GetFocusTargetIndex(), 3);
    EXPECT_TRUE(Dot());
    EXPECT_TRUE(List()->IsJumping());
    // The list cannot scroll past its end, so the target is the smaller of the two. If the row
    // began at 1200 and the limit were 1000, the glide would stop at 1000.
    const float target = std::min(List()->GetScrollPositionForDataIndex(3), List()->ScrollSize());
    // A look halfway tells a glide from a jump: the list has left 0 but has not reached the
    // target. At 1.1 s in all it must have arrived.
    Seconds(0.5);
    EXPECT_GT(List()->ScrollPosition(), 0.0f);
    EXPECT_LT(List()->ScrollPosition(), target);
    Seconds(0.6);
    EXPECT_FALSE(List()->IsJumping());
    EXPECT_FLOAT_EQ(List()->ScrollPosition(), target);
    // The type's first product counts as found with the later one.
    ASSERT_NE(Slot("Product_Apple_3"), nullptr);
    EXPECT_EQ(Slot("Product_Apple_3")->state, UISlotLibraryProduct::State::Found);
    EXPECT_EQ(Slot("Product_Apple_1")->state, UISlotLibraryProduct::State::Found);
    // Only the registered product and the first of its type are found; the grade between them is
    // not filled in.
    EXPECT_EQ(Slot("Product_Apple_2")->state, UISlotLibraryProduct::State::NotFound);
}

TEST_F(UIPopLibraryTest, CollectingPaysOnceOpensTheRewardPageAndTheDotGoesWithTheLastReward) {
    Play()->RegistNewProduct("Product_Apple_2");
    Open(LibraryTabType::Product);
    ASSERT_NE(View(), nullptr) << Said();
    // Lets the glide finish, so the apple row is in view and built before its slots are fetched.
    Seconds(1.2);
    UISlotLibraryProduct* second = Slot("Product_Apple_2");
    UISlotLibraryProduct* first = Slot("Product_Apple_1");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, nullptr);
    const int gems = Gems();
    second->OnBtnReceiveReward();
    Frames(1);
    EXPECT_EQ(Gems(), gems + Tables::Product::Get("Product_Apple_2")->findGemReward());
    EXPECT_EQ(Heard("OpenUIRewardPage"), 1);
    EXPECT_EQ(second->state, UISlotLibraryProduct::State::Received);
    EXPECT_TRUE(Play()->IsReceivedNewProductReward("Product_Apple_2"));
    EXPECT_TRUE(Dot()) << "the first product's reward still waits";

    // A paid slot's button does nothing; one that still reads found when paid is refused with the warning.
    second->OnBtnReceiveReward();
    platform::LogCapture log;
    // Forcing the state back to Found gets the press past the slot's own check, so only the
    // received mark in the player record is left to refuse a second payment.
    second->state = UISlotLibraryProduct::State::Found;
    second->OnBtnReceiveReward();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, UISlotLibraryProduct::TWICE_WARNING));
    EXPECT_EQ(Gems(), gems + Tables::Product::Get("Product_Apple_2")->findGemReward());
    EXPECT_EQ(Heard("OpenUIRewardPage"), 1);

    // A slot never found pays nothing.
    Slot("Product_Apple_3")->OnBtnReceiveReward();
    EXPECT_FALSE(Play()->IsReceivedNewProductReward("Product_Apple_3"));

    // This was the last reward waiting, so the dot goes out with it.
    first->OnBtnReceiveReward();
    Frames(1);
    EXPECT_FALSE(Dot());
}

TEST_F(UIPopLibraryTest, IconsTripleTheirNativeSizeWithinOneHundredEightyAndAMissingSpriteKeepsTheTemplates) {
    struct Case {
        platform::Vector2 native;
        platform::Vector2 shown;
    };
    // Each side is tripled and then capped at 180 on its own, so the proportions can change: 100 x
    // 40 becomes 300 x 120 and ends as 180 x 120, while 20 x 90 becomes 60 x 270 and ends as 60 x
    // 180.
    for (const Case& c : {Case{{100.0f, 40.0f}, {180.0f, 120.0f}}, Case{{50.0f, 50.0f}, {150.0f, 150.0f}},
                          Case{{256.0f, 256.0f}, {180.0f, 180.0f}}, Case{{20.0f, 90.0f}, {60.0f, 180.0f}}}) {
        const platform::Vector2 size = UISlotLibraryProduct::IconSize(c.native);
        EXPECT_FLOAT_EQ(size.x, c.shown.x);
        EXPECT_FLOAT_EQ(size.y, c.shown.y);
    }
    Open(LibraryTabType::Product);
    ASSERT_NE(View(), nullptr) << Said();
    UISlotLibraryProduct* slot = Slot("Product_Fan_1");
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->icons.size(), 3u);
    for (const auto& icon : slot->icons) EXPECT_NE(icon->sprite(), nullptr);

    auto* rect = static_cast<platform::RectTransform*>(slot->icons[0]->transform());
    // An odd size set by hand serves as a marker: if it survives the redraw, the missing sprite
    // left the icon's size alone.
    rect->sizeDelta({120.0f, 90.0f});
    slot->product = "Product_NotInTheManifest";
    slot->OnRefresh();
    EXPECT_EQ(slot->icons[0]->sprite(), nullptr);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 120.0f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 90.0f);
}

TEST_F(UIPopLibraryTest, StoriesOfPassedWorldsOpenAndTheCurrentWorldsIsLocked) {
    // The key is written straight into the record before the popup opens. A story is open only for
    // worlds before this one, so World_1_2 is found and World_1_3 is not.
    User::data()->world()->GetData(WorldType::Main).wKey = "World_1_3";
    Open(LibraryTabType::Story);
    ASSERT_NE(View(), nullptr) << Said();
    EXPECT_EQ(View()->Model->curTab.get(), StoryTab());
    ASSERT_EQ(StoryTab()->slots.size(), 5u);
    auto* chapter = dynamic_cast<UISlotLibraryStoryGroup*>(StoryTab()->slots[0].get());
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->chapter, "Chapter_1");
    ASSERT_EQ(chapter->slots.size(), 7u);
    EXPECT_FALSE(chapter->txtChapterName->text().empty());
    // Slots count from zero, so index 1 is the chapter's second world and index 2 its third, where
    // the player stands.
    UISlotLibraryStory* passed = chapter->slots[1].get();
    UISlotLibraryStory* current = chapter->slots[2].get();
    EXPECT_EQ(passed->state, UISlotLibraryStory::State::Found);
    EXPECT_EQ(passed->txtWorldNo->text(), "2");
    EXPECT_FALSE(passed->txtWorldName->text().empty());
    EXPECT_EQ(current->state, UISlotLibraryStory::State::NotFound);
    EXPECT_EQ(current->txtWorldNo->text(), "?");
    EXPECT_EQ(current->txtWorldName->text(), "");

    current->OnBtnShowStory();
    Frames(1);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{StringEx::ToLang("Lo_Toast_LockStory")}));
    passed->OnBtnShowStory();
    Seconds(1.0);
    // Still the one toast from the locked story, so the open one added none. The single
    // OpenPopStory below shows in turn that the locked press opened no story.
    EXPECT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Heard("OpenPopStory"), 1) << Said();

    // Once the player has gone on, the world's story unlocks on the next redraw.
    User::data()->world()->GetData(WorldType::Main).wKey = "World_1_4";
    View()->OnRefresh();
    // The slot pointer from before the redraw is read again: OnRefresh updates the slot in place,
    // and the world number takes over from the question mark.
    EXPECT_EQ(current->state, UISlotLibraryStory::State::Found);
    EXPECT_EQ(current->txtWorldNo->text(), "3");
}

TEST_F(UIPopLibraryTest, TheLastTabShownIsRememberedForTheTownsLibrary) {
    Open(LibraryTabType::Product);
    ASSERT_NE(View(), nullptr) << Said();
    View()->OnTapBtnClick(1);
    EXPECT_EQ(View()->Model->curTab.get(), StoryTab());
    EXPECT_TRUE(StoryTab()->gameObject()->activeSelf());
    EXPECT_FALSE(ProductTab()->gameObject()->activeSelf());
    // There are two tabs, so 2 is out of range and throws. The story tab remains the one
    // remembered, as the check after closing shows.
    EXPECT_THROW(View()->OnTapBtnClick(2), std::out_of_range);
    Close();
    ASSERT_EQ(View(), nullptr);
    // The choice is held by RuntimeDataManager, not by the popup, so it outlasts the closing.
    EXPECT_EQ(RuntimeDataManager::In()->libraryTabType(), LibraryTabType::Story);

    // This parameter names no tab; the popup takes the remembered one, here the story tab.
    Tessary::UIStateManager::Send("OpenUIPopLibrary", UIPopLibraryParam::CreateLastShown());
    Frames(1);
    ASSERT_NE(View(), nullptr) << Said();
    EXPECT_EQ(View()->Model->curTab.get(), StoryTab());
}

// Switching tabs and closing hand every row and cell back to the row pool alive, so it keeps no dead copies.
TEST_F(UIPopLibraryTest, SwitchingTabsAndClosingReturnEveryRowToThePool) {
    Tessary::Pool* pool = PoolManager::Instance()->UISlotPool();
    Play()->RegistNewProduct("Product_Fan_2");
    Open(LibraryTabType::Product);
    ASSERT_NE(View(), nullptr) << Said();
    ASSERT_NE(Slot("Product_Fan_2"), nullptr);
    // Weak references turn null when their component is destroyed, so after closing they can tell
    // a row that went back to the pool from one that died with the popup. Plain pointers would
    // dangle in the second case.
    const platform::WeakRef<UISlotLibraryProductGroup> row(Row(ProductType::Fan));
    const platform::WeakRef<UISlotLibraryProduct> slot(Slot("Product_Fan_2"));
    View()->OnTapBtnClick(1);
    EXPECT_FALSE(Pooled("UISlotLibraryProductGroup"));
    EXPECT_FALSE(Pooled("UISlotLibraryProduct"));
    // Both the shown cells and the list's own spare ones must be gone, since a cell the list kept
    // for reuse would not have returned to the shared pool.
    EXPECT_TRUE(List()->ActiveCellViews().empty());
    EXPECT_TRUE(List()->RecycledCellViews().empty());
    ASSERT_FALSE(StoryTab()->slots.empty());
    auto* chapter = dynamic_cast<UISlotLibraryStoryGroup*>(StoryTab()->slots[0].get());
    ASSERT_NE(chapter, nullptr);
    const platform::WeakRef<UISlotLibraryStoryGroup> group(chapter);
    const platform::WeakRef<UISlotLibraryStory> story(chapter->slots[0].get());
    EXPECT_TRUE(Pooled("UISlotLibraryStory"));
    Close();
    ASSERT_EQ(View(), nullptr);
    for (const platform::Component* c : std::vector<const platform::Component*>{row.get(), slot.get(), group.get(),
                                                                                story.get()}) {
        // Two things have to hold for each row: it is still alive, and the pool no longer counts
        // it as spawned.
        ASSERT_NE(c, nullptr) << "a row died with the popup instead of going back to the pool";
        EXPECT_FALSE(pool->IsSpawned(c));
    }

    // Opened again, the rows come back from the pool with their state.
    Open(LibraryTabType::Product);
    ASSERT_NE(View(), nullptr) << Said();
    ASSERT_NE(Slot("Product_Fan_2"), nullptr);
    EXPECT_EQ(Slot("Product_Fan_2")->state, UISlotLibraryProduct::State::Found);
    // Slots taken from the pool are filled from the player record again, so a product that was
    // never registered does not inherit a found look from earlier use.
    EXPECT_EQ(Slot("Product_Fan_3")->state, UISlotLibraryProduct::State::NotFound);
}

}  // namespace
