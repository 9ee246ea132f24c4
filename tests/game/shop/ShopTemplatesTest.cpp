/*
 * Holds the shop's table rows, the keys and paths written in code, and the prefabs and sprites on
 * disk against each other. Two tests walk every shipped row, find the prefab it names, make a copy
 * under the fixture's panel and look for the component the screen needs on it. The remaining
 * checks look up names that no row supplies, such as fixed popups, sprites and product keys. A
 * lookup that fails prints the row key or the path, so the broken entry can be found from the
 * output alone.
 */
#include "modes/ShopTemplates.h"

#include "modes/PackagePopupTemplates.h"

#include <gtest/gtest.h>

#include <string>

#include "flow/PoolTemplates.h"
#include "game/shop/ShopScreenFixture.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/render/SpriteManifest.h"
#include "kinds/WorldType.h"
#include "tables/Shop.h"
#include "tables/ShopCategory.h"
#include "tables/generated/TablesShop.h"
#include "ui/lobby/UIPopLvPassView.h"
#include "ui/lobby/UIPopPackageParam.h"
#include "ui/lobby/UIPopPackageView.h"
#include "userdata/WorldTypeEx.h"
#include "ui/shop/UISlotShop.h"
#include "ui/shop/UISlotShopManager.h"
#include "ui/shop/UISlotShopManagerGrade.h"
#include "ui/shop/UISlotShopPackage.h"
#include "ui/shop/UISlotShopPackageSpecial.h"

using namespace shoptest;

namespace {

class ShopTemplatesTest : public ShopScreenFixture {};

// The slot class a row's panel takes it as: packages by the package panels, hire products by their slot number,
// every other product as a plain one.
bool TakenByItsPanel(const Tessary::Table::TableShopData& row, platform::GameObject& copy) {
    // The category is asked before the tab, so a package row on the Hire tab has to carry the
    // package slot whatever its slot number.
    switch (row.category()) {
        case ShopCategory::Package:
        case ShopCategory::PackageDiscount:
        case ShopCategory::SpecialPackage:
            return copy.GetComponent<UI::UISlotShopPackage>() != nullptr;
        default:
            break;
    }
    // Slot number 2 still needs the grade slot, while number 3 is the first to need the
    // single-manager one.
    if (row.tabType() == ShopTabType::Hire)
        return row.slotNo() <= 2 ? copy.GetComponent<UI::UISlotShopManagerGrade>() != nullptr
                                 : copy.GetComponent<UI::UISlotShopManager>() != nullptr;
    // Catches rows of the package tab whose category is none of the three above.
    if (row.tabType() == ShopTabType::Package) return copy.GetComponent<UI::UISlotShopPackage>() != nullptr;
    return copy.GetComponent<UI::UISlotShop>() != nullptr;
}

TEST_F(ShopTemplatesTest, EveryShippedRowNamesATemplateOfTheSlotClassItsPanelTakes) {
    int named = 0;
    for (const auto& [key, row] : Tables::Shop::datas()) {
        if (row.prefabName().empty()) continue;
        // Counted because the loop would pass without checking a thing if the table were empty or
        // its prefab column blank; the bound after the loop rules that out.
        ++named;
        const platform::Prefab* prefab =
            platform::Prefab::Find(std::string(PoolTemplates::UI_SLOT_FOLDER) + "/" + row.prefabName());
        // An assertion and not an expectation, since the next line dereferences the prefab. The
        // first missing one ends the test.
        ASSERT_NE(prefab, nullptr) << key << " " << row.prefabName();
        // The check needs a live object to ask for components, so each row gets its own copy,
        // handed to Destroy before the next row is taken.
        platform::GameObject* copy = platform::Object::Instantiate(*prefab, panel->transform());
        EXPECT_TRUE(TakenByItsPanel(row, *copy)) << key << " " << row.prefabName();
        platform::Object::Destroy(copy);
    }
    EXPECT_GT(named, 100);
    // The special-package panel takes its slots by their type name.
    EXPECT_NE(UI::UISlot::Generate<UI::UISlotShopPackageSpecial>(panel->transform()), nullptr);
}

TEST_F(ShopTemplatesTest, TheShopTemplatesAndTheirPicturesAreThere) {
    for (const char* name : ShopTemplates::SLOT_NAMES)
        EXPECT_NE(platform::Prefab::Find(std::string(PoolTemplates::UI_SLOT_FOLDER) + "/" + name), nullptr) << name;
    // These are whole paths, unlike the slot names above, which need the slot folder in front.
    for (const char* popup : {"UI/Popup/UIPopPurchaseConfirm", "UI/Popup/UIPopPurchaseDailyManager",
                              "UI/Popup/UIPopPurchaseGoods"})
        EXPECT_NE(platform::Prefab::Find(popup), nullptr) << popup;
    // The pictures the templates draw themselves; product, manager and currency icons come from the tables.
    for (const char* path : {"UI/Shop_Slot", "UI/Button", "UI/Popup_Shade", "UI/Popup_Panel",
                             "Sprites/Icon_Currency_Ads", "Sprites/Icon_Currency_Gem"})
        EXPECT_NE(platform::SpriteManifest::LoadSprite(path), nullptr) << path;
}

TEST_F(ShopTemplatesTest, EveryPackageLayoutARowNamesAndEveryProductTheCodeNamesExists) {
    int named = 0;
    for (const auto& [key, row] : Tables::Shop::datas()) {
        if (row.popupPrefabName().empty()) continue;
        ++named;
        // No slash is put between the two parts here, unlike with the slot folder, so POPUP_PATH
        // has to bring its own separator.
        const platform::Prefab* prefab =
            platform::Prefab::Find(std::string(UIPopPackageParam::POPUP_PATH) + row.popupPrefabName());
        ASSERT_NE(prefab, nullptr) << key << " " << row.popupPrefabName();
        platform::GameObject* copy = platform::Object::Instantiate(*prefab, panel->transform());
        // The layout must have the view on its root object, as GetComponent is asked of the copy
        // itself.
        EXPECT_NE(copy->GetComponent<UIPopPackageView>(), nullptr) << row.popupPrefabName();
        platform::Object::Destroy(copy);
    }
    EXPECT_GT(named, 10);
    EXPECT_NE(platform::Prefab::Find("UI/Popup/UIPopLvPass"), nullptr);

    // Keys that code spells out or builds, gathered first and looked up together below. A renamed
    // row would leave such a key pointing at nothing.
    std::vector<std::string> keys = {UIPopLvPassView::ShopKey,
                                     "Shop_Main_Package_Lab",
                                     "Shop_Main_Package_Dis_Lab",
                                     "Shop_Main_Package_AdRemove",
                                     "Shop_Main_Package_RushManager",
                                     "Shop_Main_Package_Dis_RushManager",
                                     "Shop_Main_Package_FactoryX2",
                                     "Shop_Main_Package_FactoryX3",
                                     "Shop_Main_Package_Dis_FactoryX2",
                                     "Shop_Main_Package_Dis_FactoryX3",
                                     "Shop_Event_Package_Free",
                                     "Shop_Event_Package_ADFree",
                                     "Shop_Galaxy_Package_Free",
                                     "Shop_Galaxy_Package_ADFree",
                                     "Shop_DiamondMine_Package_Free",
                                     "Shop_DiamondMine_Package_ADFree",
                                     Tables::Shop::GetTutorialFreeKey(WorldType::Main)};
    // Each world adds one reset key and two ticket keys, so the four worlds add 12 to the 17 keys
    // above.
    for (WorldType world : {WorldType::Main, WorldType::GoldMine, WorldType::Galaxy, WorldType::DiamondMine}) {
        keys.push_back(WorldTypeEx::ShopDailyManagerResetKey(world));
        for (int grade : {1, 2}) keys.push_back(Tables::Shop::GetGachaTicketKey(world, grade));
    }
    // An expectation, so that one missing key does not hide the others.
    for (const std::string& key : keys) EXPECT_TRUE(Tables::Shop::datas().contains(key)) << key;
    for (const char* path : {"UI/Shop_ArrowLeft", "UI/Shop_ArrowRight", "UI/Shop_PageDot", "UI/Shop_PageDotOn"})
        EXPECT_NE(platform::SpriteManifest::LoadSprite(path), nullptr) << path;
}

}  // namespace
