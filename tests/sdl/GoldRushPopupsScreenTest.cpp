/*
 * Opens the gold rush's result, pass and card purchase popups, each on player data prepared
 * beforehand, and checks their states, texts and drawn colours. Each test sets the data, opens its
 * popup, steps frames, and fetches the popup by type through one helper. Parts are then addressed
 * by path below the view, or below a single row of the pass. The data has to be set before the
 * popup opens, since nothing refreshes it afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/PopupRequest.h"
#include "flow/RuntimeDataManager.h"
#include "support/ScreenPicture.h"
#include "support/ScreenProbe.h"
#include "support/WorldScreenTest.h"
#include "tables/LevelPass.h"
#include "ui/rush/UIPopGoldRushResultState.h"
#include "ui/rush/UIPopPurchaseRushCardState.h"
#include "ui/rush/UIPopRushPassState.h"
#include "ui/rush/UISlotRushPass.h"
#include "userdata/Asset.h"
#include "userdata/Pass.h"
#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// The gold rush's three popups over a new player's lobby, as the window draws them.
class GoldRushPopupsScreenTest : public testsupport::WorldScreenTest {
protected:
    // Null when there is no screen, no popup, or a popup of another type, so one assertion in the
    // caller covers all three.
    template <class TState>
    TState* Top() const {
        const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
        return screen != nullptr ? dynamic_cast<TState*>(screen->CurPopup) : nullptr;
    }
    // The part is found by the component's path, not by the object itself. Siblings that share a
    // name therefore need names of their own first, as the pass rows get below.
    static testsupport::ScreenProbe In(const platform::Component& on, const std::string& part) {
        return testsupport::ScreenProbe(testsupport::ScreenProbe::Of(*on.gameObject()).path() + "/" + part);
    }
    // Every written text of the view fits its box.
    void ExpectTextsFit(const platform::Component& view, std::initializer_list<const char*> parts) const {
        // Emptiness is checked apart from the fit, as a text with nothing in it could not overflow
        // its box. These are EXPECTs, so one bad part does not hide the ones after it.
        for (const char* part : parts) {
            const auto probe = In(view, part);
            EXPECT_TRUE(probe.Shown()) << part;
            EXPECT_FALSE(probe.Text().empty()) << part;
            EXPECT_TRUE(picture->TextFits(probe)) << part;
        }
    }
};

TEST_F(GoldRushPopupsScreenTest, TheResultShowsBothLevelsTheBestMarkAndTheCountedHammers) {
    // The best level so far is 7 and the popup is opened with 9, so the result beats it and the
    // best mark has to show.
    User::data()->rushInfo()->SetHightLv(RushType::GoldRush, 7);
    RuntimeDataManager::In()->goldRushHammer = 24;
    (void)PopupRequest::Open(EventName::Rush::OpenPopGoldRushResult, UIPopGoldRushResultParam::Create(9));
    // Longer than in the other two tests: the hammer count must have reached its final x24 when it
    // is read below.
    run.engine->StepFrames(120, FRAME);
    auto* popup = Top<UIPopGoldRushResultState>();
    ASSERT_NE(popup, nullptr);
    const UIPopGoldRushResultView& view = *popup->View();
    picture->Save("goldrush-result.png");

    ExpectTextsFit(view, {"Body/Title", "Body/BestLabel", "Body/Hight", "Body/CurLabel", "Body/Cur",
                          "Body/HammerCount", "Body/Best/Text", "Body/BtnReceive/Text"});
    EXPECT_EQ(In(view, "Body/HammerCount").Text(), "x24");
    EXPECT_TRUE(picture->ShowsColour(In(view, "Body/BtnReceive"), 0.3));
    EXPECT_TRUE(picture->ShowsColour(In(view, "Body/BestBox"), 0.3));
    const auto hammer = In(view, "Body/Hammer");
    // The colour passed is the hammer's own from the manifest, so a flat patch of that colour is
    // told apart from a picture.
    EXPECT_TRUE(picture->ShowsGlyphs(hammer, testsupport::ScreenPicture::ManifestColour(hammer), 0.05))
        << "the hammer's picture";
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

TEST_F(GoldRushPopupsScreenTest, TheRushPassListsItsRowsInTheirLooks) {
    const auto& keys = Tables::LevelPass::GetListWithSorted(PassType::GoldRush);
    // Three rows are the least that can show the three looks: receivable, still ahead and
    // received.
    ASSERT_GE(keys.size(), 3u);
    User::data()->rushInfo()->SetHightLv(RushType::GoldRush, 4);
    // The pass is bought before the first reward is received. With the best level at 4, this
    // leaves one row complete and others receivable or ahead.
    User::data()->pass()->rushPass.PurchasPass();
    User::data()->pass()->rushPass.RcvReward(keys[0]);
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopRushPass);
    run.engine->StepFrames(30, FRAME);
    auto* popup = Top<UIPopRushPassState>();
    ASSERT_NE(popup, nullptr);
    UIPopRushPassView& view = *popup->View();
    picture->Save("goldrush-pass.png");

    ExpectTextsFit(view, {"Title", "Value", "Owned/Text"});
    ASSERT_GE(view.slots.size(), 3u);
    int n = 0;
    // Names follow the list's order as shown, so Row0 is the top row. Afterwards n is the number
    // of rows and bounds the search below.
    for (const auto& ref : view.slots) ref->gameObject()->name("Row" + std::to_string(n++));
    const auto row = [&](int i) { return dynamic_cast<UISlotRushPass*>(view.slots[static_cast<size_t>(i)].get()); };
    // Sorted: the receivable row first, then the ones ahead, the received one last.
    ASSERT_EQ(row(0)->GetState(), UISlotRushPass::State::Recvable);
    ASSERT_EQ(row(1)->GetState(), UISlotRushPass::State::Progress);
    UISlotRushPass* received = nullptr;
    // The received row is searched for by state, so the test does not depend on how many rows the
    // table has.
    for (int i = 0; i < n; ++i)
        if (row(i)->GetState() == UISlotRushPass::State::Complete) received = row(i);
    ASSERT_NE(received, nullptr);
    // The receivable row has a button text to check. The row ahead is instead checked for having
    // no button and a filled slider.
    ExpectTextsFit(*row(0), {"Body/GemAmount", "Body/ConditionGuide", "Body/Progress", "Body/BtnReceive/Text"});
    EXPECT_TRUE(picture->ShowsColour(In(*row(0), "Body/BtnReceive"), 0.3));
    EXPECT_TRUE(picture->ShowsColour(In(*row(0), "Body/Noti/Dot"), 0.3)) << "the red dot";
    // Asked of the picture rather than of the object, so it holds however the button is kept from
    // view.
    EXPECT_FALSE(picture->ShowsColour(In(*row(1), "Body/BtnReceive"), 0.3)) << "no button before the level";
    EXPECT_TRUE(picture->ShowsColour(In(*row(1), "Body/Slider/Fill"), 0.3));
    const auto icon = In(*row(0), "Body/RewardIcon");
    EXPECT_TRUE(picture->ShowsGlyphs(icon, testsupport::ScreenPicture::ManifestColour(icon), 0.05))
        << "the reward's picture";
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

TEST_F(GoldRushPopupsScreenTest, TheCardPurchaseShowsTheCardTheDailyCountAndThePrice) {
    // Set before the popup opens, so it is built for a player holding 500 gems.
    User::data()->asset()->Set(AssetKind::Gem, 500);
    Tessary::UIStateManager::Send(EventName::Rush::OpenPopPurchaseRushCard);
    run.engine->StepFrames(30, FRAME);
    auto* popup = Top<UIPopPurchaseRushCardState>();
    ASSERT_NE(popup, nullptr);
    const UIPopPurchaseRushCardView& view = *popup->View();
    picture->Save("goldrush-card.png");

    // The parts lie directly under this view, without the Body level that the result popup has.
    ExpectTextsFit(view, {"Title", "BuyableCount", "BtnPurchase/Cost", "CardAmount", "BtnClose/Text"});
    EXPECT_TRUE(picture->ShowsColour(In(view, "BtnPurchase"), 0.3));
    const auto card = In(view, "Card");
    // As with the hammer, the card is compared with its own manifest colour.
    EXPECT_TRUE(picture->ShowsGlyphs(card, testsupport::ScreenPicture::ManifestColour(card), 0.05));
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

}  // namespace
