/*
 * Builds event shop panels by hand and checks which products they show for each world. A panel is
 * entered with a world and a category, OnRefresh then builds its slots, and Shown reads the
 * product keys back from those slots. The currencies tab picks its panels by a per-world mask, and
 * the free package panel chooses between a free product and its advert twin by what the shop
 * record still lets the player buy. The last test covers the event shop view and the remembered
 * tab of the main shop.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "flow/RuntimeDataManager.h"
#include "game/shop/ShopScreenFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "tables/Shop.h"
#include "ui/shop/UIShopCategoryAsset.h"
#include "ui/shop/UIShopCategoryPackage.h"
#include "ui/shop/UIShopCategoryPackageEventFree.h"
#include "ui/shop/UIShopTabEventAsset.h"
#include "ui/shop/UIShopTabEventPackage.h"
#include "ui/shop/UISlotShopBase.h"
#include "ui/tabs/UITabEventShopView.h"

using namespace shoptest;

namespace {

class EventShopTest : public ShopScreenFixture {
protected:
    // A panel of the given class on the test panel, holding its own slots.
    template <class TPanel>
    TPanel* Panel(const std::string& name) {
        platform::GameObject* object = platform::GameObject::CreateWith<platform::RectTransform>(name, panel->transform());
        auto* grid = object->AddComponent<platform::GridLayoutGroup>();
        grid->cellSize = {320.0f, 440.0f};
        auto* made = object->AddComponent<TPanel>();
        // The panel is its own holder, so the slots it builds hang directly under it.
        made->holder = object->transform();
        return made;
    }
    static std::vector<std::string> Shown(const UI::UIShopCategory* category) {
        std::vector<std::string> keys;
        // Slots of another class are skipped, so the list holds product keys in slot order and
        // nothing else.
        for (const auto& ref : category->slots)
            if (const auto* slot = dynamic_cast<const UI::UISlotShopBase*>(ref.get())) keys.push_back(slot->productKey);
        return keys;
    }
};

TEST_F(EventShopTest, TheCurrenciesSubTabShowsAndEntersOnlyThePanelsWithinItsWorldsMask) {
    // A world without event currencies has an empty mask, while a value outside the enum throws
    // instead of giving one.
    EXPECT_EQ(UI::UIShopTabEventAsset::Mask(WorldType::Main), 0);
    EXPECT_EQ(UI::UIShopTabEventAsset::Mask(WorldType::Galaxy), 24610);
    EXPECT_EQ(UI::UIShopTabEventAsset::Mask(WorldType::DiamondMine), 98338);
    EXPECT_THROW(UI::UIShopTabEventAsset::Mask(static_cast<WorldType>(4)), std::out_of_range);

    auto* tab = platform::GameObject::CreateWith<platform::RectTransform>("Asset", panel->transform())
                    ->AddComponent<UI::UIShopTabEventAsset>();
    // An entry keyed None would be within every mask.
    EXPECT_TRUE(UI::UIShopTabEventAsset::Within(ShopCategory::None, 0));
    // Under a mask of 0, such as that of Main, a real category is left out.
    EXPECT_FALSE(UI::UIShopTabEventAsset::Within(ShopCategory::Gem, 0));
    // Seven categories, of which the gold mine shows four; Cube, Drill and Money are there to
    // prove that the others stay hidden.
    const ShopCategory keys[] = {ShopCategory::Gem,  ShopCategory::PickAxe, ShopCategory::Ball, ShopCategory::Gold,
                                 ShopCategory::Cube, ShopCategory::Drill,   ShopCategory::Money};
    for (ShopCategory key : keys)
        tab->categories.emplace_back(key, Panel<UI::UIShopCategoryAsset>(std::to_string(static_cast<int>(key))));
    // Entering hands each panel within the mask its category, and the refresh then builds the
    // slots, so the order matters.
    tab->OnEnter(ShopTabType::Asset, WorldType::GoldMine);
    tab->OnRefresh();
    for (const auto& [key, ref] : tab->categories) {
        SCOPED_TRACE(static_cast<int>(key));
        UI::UIShopCategoryAsset* shown = ref.get();
        // Spelled out by hand instead of calling Within, so that a wrong mask cannot agree with
        // itself.
        const bool within = key == ShopCategory::Gem || key == ShopCategory::PickAxe || key == ShopCategory::Ball ||
                            key == ShopCategory::Gold;
        EXPECT_EQ(shown->gameObject()->activeSelf(), within);
        // A panel left out is never entered: it keeps the category it was made with and builds nothing.
        EXPECT_EQ(shown->category, within ? key : ShopCategory::None);
        EXPECT_EQ(Shown(shown), within ? Tables::Shop::GetProducts(WorldType::GoldMine, key) : std::vector<std::string>{});
    }
    // Guards the comparison in the loop, which would also pass if both the table and the panel
    // were empty.
    EXPECT_FALSE(Shown(tab->categories[0].second.get()).empty()) << "the world's gems";
    tab->OnExit();
    // Leaving the tab drops the slots its panels built.
    EXPECT_TRUE(tab->categories[0].second->slots.empty());
}

TEST_F(EventShopTest, TheFreePackageOffersItsAdvertTwinOnceTakenAndTheFreeOneAgainWhenNeitherCanBeHad) {
    auto* free = Panel<UI::UIShopCategoryPackageEventFree>("EventFree");
    // Refreshes before reading, because a purchase changes the record and not the slots already
    // built.
    const auto build = [&] {
        free->OnRefresh();
        return Shown(free);
    };
    free->OnEnter(WorldType::GoldMine, ShopCategory::SpecialPackage);
    EXPECT_EQ(free->FREE(), "Shop_Event_Package_Free");
    EXPECT_EQ(free->FREE_AD(), "Shop_Event_Package_ADFree");
    EXPECT_EQ(build(), std::vector<std::string>{"Shop_Event_Package_Free"});
    ShopRecord().Buy("Shop_Event_Package_Free");
    // The next step depends on the free product being used up, so the test stops here if it is
    // not.
    ASSERT_FALSE(ShopRecord().IsBuyable("Shop_Event_Package_Free"));
    EXPECT_EQ(build(), std::vector<std::string>{"Shop_Event_Package_ADFree"});
    // Buys the advert twin until its limit is reached; the bound of 10 keeps the test from running
    // forever if the limit never comes.
    for (int i = 0; i < 10 && ShopRecord().IsBuyable("Shop_Event_Package_ADFree"); ++i)
        ShopRecord().Buy("Shop_Event_Package_ADFree");
    // With both used up the panel goes back to the free product and is not left empty.
    EXPECT_EQ(build(), std::vector<std::string>{"Shop_Event_Package_Free"});

    for (WorldType world : {WorldType::Galaxy, WorldType::DiamondMine}) {
        // Entered again without an exit in between: the panel must take over the new world's
        // product and drop the old one.
        free->OnEnter(world, ShopCategory::SpecialPackage);
        EXPECT_EQ(build(), std::vector<std::string>{UI::UIShopCategoryPackageEventFree::FreeKey(world)});
    }
    free->OnEnter(WorldType::Main, ShopCategory::SpecialPackage);
    // The main world has no free event package, so the panel stays empty rather than failing.
    EXPECT_TRUE(build().empty());
    EXPECT_THROW(UI::UIShopCategoryPackageEventFree::FreeAdKey(static_cast<WorldType>(9)), std::out_of_range);
    free->OnExit();
}

TEST_F(EventShopTest, TheFreePackageShowsOnlyInItsOwnPanelNotAgainAmongThePackages) {
    // The package panel lists its world's Package rows: the free package and its advert twin are not among them.
    for (WorldType world : {WorldType::GoldMine, WorldType::Galaxy, WorldType::DiamondMine}) {
        SCOPED_TRACE(static_cast<int>(world));
        // The keys come from the same functions the free panel uses, so a product listed here as
        // well would be shown twice.
        const std::vector<std::string>& listed = Tables::Shop::GetProducts(world, ShopCategory::Package);
        for (const std::string& key : {UI::UIShopCategoryPackageEventFree::FreeKey(world),
                                       UI::UIShopCategoryPackageEventFree::FreeAdKey(world)})
            EXPECT_EQ(std::count(listed.begin(), listed.end(), key), 0) << key;
    }
}

TEST_F(EventShopTest, SwitchingTheEventShopsSubTabLeavesTheMainShopsMemoryAlone) {
    auto* view = platform::GameObject::CreateWith<platform::RectTransform>("EventShop", panel->transform())
                     ->AddComponent<UITabEventShopView>();
    auto* tab = platform::GameObject::CreateWith<platform::RectTransform>("Package", view->transform())
                    ->AddComponent<UI::UIShopTabEventPackage>();
    tab->eventFree = Panel<UI::UIShopCategoryPackageEventFree>("EventFree");
    // The view finds its tab through this slot, so it has to be filled before the transition.
    view->tabs[0] = tab;
    // Hire differs from the Package tab chosen next, so a write to the shared memory would show as
    // a changed value.
    RuntimeDataManager::In()->shopTabType(ShopTabType::Hire);
    view->Transition(ShopTabType::Package, true);
    EXPECT_EQ(view->CurrentTab(), tab);
    EXPECT_EQ(RuntimeDataManager::In()->shopTabType(), ShopTabType::Hire);
    view->OnExit();
}

}  // namespace
