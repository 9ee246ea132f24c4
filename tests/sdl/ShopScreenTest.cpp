/*
 * Opens the lobby's shop tab in a running world and checks both the object tree and the drawn
 * pixels. Probes look objects up by path for their text and whether they are shown, while the
 * picture answers for colours, glyphs and missing art at the same places. SetUp leaves the shop on
 * its asset sub-tab; the second test then switches to the packages and opens an offer over them.
 * Frames are stepped after each change of screen, before anything is read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/RuntimeDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "rules/UnlockManager.h"
#include "support/ScreenPicture.h"
#include "support/ScreenProbe.h"
#include "support/WorldScreenTest.h"
#include "tables/Shop.h"
#include "tables/TableShopData.h"
#include "tables/TableUnlockData.h"
#include "tables/Unlock.h"
#include "flow/PopupRequest.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/UIPopPackageParam.h"
#include "ui/shop/UIPriceViewer.h"
#include "ui/shop/UIShopCategoryAsset.h"
#include "ui/shop/UIShopTabAsset.h"
#include "ui/shop/UISlotShopBase.h"
#include "ui/tabs/UITabShopView.h"

namespace {

// A new player's shop, opened on its currencies, as the window draws it.
class ShopScreenTest : public testsupport::WorldScreenTest {
protected:
    void SetUp() override {
        WorldScreenTest::SetUp();
        // A fatal failure inside the base SetUp returns only from that function, so without this
        // check the lines below would go on with a run that may not be ready.
        if (HasFatalFailure()) return;
        const auto* shop = Tables::Unlock::Get(UnlockType::Shop);
        ASSERT_NE(shop, nullptr);
        UnlockManager::In()->Unlock(shop->Key());
        RuntimeDataManager::In()->shopTabType(ShopTabType::Asset);
        run.engine->StepFrames(30, FRAME);
        // Tab 0 is the shop: the tests fetch the view with the same index and cast it to
        // UITabShopView. The unlock and the choice of sub-tab are made before the tab is asked
        // for.
        Tessary::UIStateManager::Send(EventName::UI::OnChangeMenuTab, 0);
        run.engine->StepFrames(60, FRAME);
    }
};

TEST_F(ShopScreenTest, TheAssetSubTabDrawsEachSlotsNameIconAndPriceWithTheAssetButtonChosen) {
    auto* view = dynamic_cast<UITabShopView*>(UIManager::Instance()->GetLobbyTabView(0));
    ASSERT_NE(view, nullptr);
    auto* tab = dynamic_cast<UI::UIShopTabAsset*>(view->CurrentTab());
    ASSERT_NE(tab, nullptr);
    const testsupport::ScreenProbe screen = testsupport::ScreenProbe::Of(*view->gameObject());
    // Saved ahead of the checks, so that the image is there to look at when one of them fails.
    picture->Save("shop-asset.png");

    EXPECT_TRUE(testsupport::ScreenProbe(screen.path() + "/SubTabs/BtnAsset/Selected").Shown());
    EXPECT_FALSE(testsupport::ScreenProbe(screen.path() + "/SubTabs/BtnPackage/Selected").Shown());
    EXPECT_FALSE(testsupport::ScreenProbe(screen.path() + "/SubTabs/BtnHire/Selected").Shown());
    EXPECT_FALSE(tab->labPoint->gameObject()->activeInHierarchy()) << "the laboratory is not open yet";

    int drawn = 0;
    for (const UI::UIShopCategoryAsset* panel : {tab->gem.get(), tab->hammer.get(), tab->money.get()}) {
        ASSERT_NE(panel, nullptr);
        for (const auto& ref : panel->slots) {
            auto* slot = dynamic_cast<UI::UISlotShopBase*>(ref.get());
            ASSERT_NE(slot, nullptr);
            // Pooled copies share their names: this one gets its own so that a path finds it, for a moment (the pool
            // knows its slots by name).
            const std::string pooledName = slot->gameObject()->name();
            slot->gameObject()->name("Shown_" + slot->productKey);
            const testsupport::ScreenProbe at = testsupport::ScreenProbe::Of(*slot->gameObject());
            // Puts the pooled name back at the end of each turn of the loop, whichever way it
            // ends: the continue for a hidden slot, or the return that a failed ASSERT makes. It
            // must outlive every probe below, since their paths contain the temporary name.
            struct Rename {
                platform::GameObject* object;
                std::string name;
                ~Rename() { object->name(name); }
            } restore{slot->gameObject(), pooledName};
            if (!testsupport::ScreenProbe(at.path() + "/Panel").Shown()) continue;  // scrolled out of the view
            SCOPED_TRACE(slot->productKey);
            ++drawn;
            // The panel's colour is the background that the name and icon must stand out from.
            // Zero is refused, as the glyph checks would have no background to compare with.
            const unsigned back = testsupport::ScreenPicture::ManifestColour(testsupport::ScreenProbe(at.path() + "/Panel"));
            ASSERT_NE(back, 0u);
            const testsupport::ScreenProbe name(at.path() + "/Name");
            EXPECT_FALSE(name.Text().empty());
            EXPECT_TRUE(picture->ShowsGlyphs(name, back)) << "its name, written";
            EXPECT_TRUE(picture->ShowsGlyphs(testsupport::ScreenProbe(at.path() + "/Icon"), back, 0.2)) << "its icon";
            const auto* row = Tables::Shop::Get(slot->productKey);
            ASSERT_NE(row, nullptr);
            const char* looks[] = {"Ads", "Cash", "Asset", "Free"};
            const int shown = UI::UIPriceViewer::ChildOf(row->currencyType());
            // The number from ChildOf is an index into looks, so the order of that array matters.
            // If it is 2, "Asset" must be shown and the other three hidden.
            for (int i = 0; i < 4; ++i) {
                const testsupport::ScreenProbe look(at.path() + "/BtnBuy/Price/" + looks[i]);
                EXPECT_EQ(look.Shown(), i == shown) << looks[i];
            }
        }
    }
    // Slots out of view were skipped without a failure, so this count keeps the loop from passing
    // with nothing checked.
    EXPECT_GE(drawn, 3);
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

}  // namespace

namespace {

// The packages sub-tab with three special packages open, and a package's own offer over it.
TEST_F(ShopScreenTest, TheSpecialPackagesAndAPackageOfferReadOnTheScreen) {
    for (const char* key : {"Unlock_SpecialPackage_1", "Unlock_SpecialPackage_2", "Unlock_SpecialPackage_3"})
        UnlockManager::In()->Unlock(key);
    auto* view = dynamic_cast<UITabShopView*>(UIManager::Instance()->GetLobbyTabView(0));
    ASSERT_NE(view, nullptr);
    view->TapBtnClick(static_cast<int>(ShopTabType::Package));
    run.engine->StepFrames(30, FRAME);
    const std::string special = testsupport::ScreenProbe::Of(*view->gameObject()).path() + "/Package/Content/SpecialPackage";
    picture->Save("shop-packages.png");
    // The strip stands at its first package: there is a way to the right and none to the left.
    EXPECT_TRUE(testsupport::ScreenProbe(special + "/BtnRight").Shown());
    EXPECT_FALSE(testsupport::ScreenProbe(special + "/BtnLeft").Shown());
    EXPECT_FALSE(testsupport::ScreenProbe(special + "/SoldOut").Shown());
    EXPECT_EQ(picture->MissingArtPixels(), 0);

    (void)PopupRequest::Open(EventName::UI::OpenUIPopPackage, UIPopPackageParam::Create("Shop_Main_Package_FactoryX2"));
    run.engine->StepFrames(30, FRAME);
    picture->Save("shop-package-offer.png");
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

}  // namespace
