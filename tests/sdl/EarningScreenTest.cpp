/*
 * Checks that the lobby's quest panel and three popups are really drawn: parts shown, texts inside
 * their boxes, images in their colours and no missing art. The fixture builds on WorldScreenTest,
 * which supplies the run and the picture, and lets the lobby settle for some frames. Each popup
 * test prepares user data where it needs to, opens the popup, steps 60 frames, finds its path with
 * PopupPath and hands the lists of part names to ExpectParts. The quest panel test instead walks
 * the lobby's own views and uses Overlap and Drawn directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/BaseUIState.h"
#include "Tessary/State/UIStateManager.h"
#include "core/time/TimeMan.h"
#include "kinds/AssetKind.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteLook.h"
#include "platform/ui/Image.h"
#include "rules/Offline.h"
#include "support/ScreenPicture.h"
#include "support/ScreenProbe.h"
#include "support/WorldScreenTest.h"
#include "ui/lobby/UIManager.h"
#include "ui/progression/UIPopGoldNutFactoryState.h"
#include "ui/progression/UIPopOfflineRewardState.h"
#include "ui/progression/UIPopQuestInfoParam.h"
#include "ui/progression/UIPopQuestInfoState.h"
#include "ui/tabs/UIMainQuest.h"
#include "ui/tabs/UISubQuest.h"
#include "ui/tabs/UISubQuestHandler.h"
#include "ui/tabs/UITabFactoryTopView.h"
#include "ui/tabs/UITabFactoryView.h"
#include "userdata/Asset.h"
#include "userdata/OfflineTime.h"
#include "userdata/Quests.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace {

using testsupport::ScreenProbe;

// Treats corner 0 as the lower bound and corner 1 as the upper on both axes, and needs an overlap
// on both. The comparisons are strict, so boxes that merely touch do not count: x from 0 to 10
// against x from 10 to 20 fails at 10 < 10 and gives false.
bool Overlap(const ScreenProbe& a, const ScreenProbe& b) {
    const auto p = a.Corners();
    const auto q = b.Corners();
    return p[0].x < q[1].x && q[0].x < p[1].x && p[0].y < q[1].y && q[0].y < p[1].y;
}

// An image shows its art: a picture's glyphs over the backdrop, or a plain shape's colour.
bool Drawn(const testsupport::ScreenPicture& picture, const ScreenProbe& probe, unsigned backdrop) {
    const platform::GameObject* o = probe.object();
    const auto* image = o != nullptr ? o->GetComponent<platform::Image>() : nullptr;
    // A missing object, image, sprite or look counts as not drawn, so the caller gets a failed
    // expectation instead of a null access.
    if (image == nullptr || image->sprite() == nullptr || !image->sprite()->look()) return false;
    // Only this branch uses the backdrop, to tell glyphs from what lies behind them; a plain shape
    // is judged by its own colour.
    if (image->sprite()->look()->picture) return picture.ShowsGlyphs(probe, backdrop, 0.05);
    return picture.ShowsColour(probe, 0.2);
}

// A new player's lobby and the quest panel's, gold nut factory's and offline reward's popups as the window draws
// them.
class EarningScreenTest : public testsupport::WorldScreenTest {
protected:
    void SetUp() override {
        WorldScreenTest::SetUp();
        // A fatal failure in the base's SetUp returns only from that call, so it is checked here
        // before the engine is used.
        if (HasFatalFailure()) return;
        run.engine->StepFrames(60, FRAME);
    }
    // Gives the object path of the open popup whose state is a TState, or an empty string when
    // there is none; callers assert on that before building part paths from it.
    template <class TState>
    static std::string PopupPath() {
        const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
        // Starts at the top popup and follows PreState, so a popup is found even with another one
        // over it. Without a current screen the loop starts at null and does not run.
        for (auto* p = screen != nullptr ? screen->CurPopup : nullptr; p != nullptr; p = p->PreState)
            if (auto* state = dynamic_cast<TState*>(p); state != nullptr && state->View() != nullptr)
                return ScreenProbe::Of(*state->View()->gameObject()).path();
        return std::string();
    }
    // Each named part of the popup is shown; a text is written and fits its box; an image shows its colour.
    void ExpectParts(const std::string& root, std::initializer_list<const char*> texts,
                     std::initializer_list<const char*> images) const {
        // Names are paths below the root without a leading slash, such as "Buttons/BtnQuick/Text".
        // EXPECT rather than ASSERT lets one run report every bad part, each with its name.
        for (const char* name : texts) {
            const ScreenProbe part(root + "/" + name);
            EXPECT_TRUE(part.Shown()) << name;
            EXPECT_FALSE(part.Text().empty()) << name;
            EXPECT_TRUE(picture->TextFits(part)) << name << ": " << part.Text();
        }
        // The images are taken to lie on the popup's Panel, so its colour serves as the backdrop
        // for all of them.
        const unsigned panel = testsupport::ScreenPicture::ManifestColour(ScreenProbe(root + "/Panel"));
        for (const char* name : images) {
            const ScreenProbe part(root + "/" + name);
            EXPECT_TRUE(part.Shown()) << name;
            EXPECT_TRUE(Drawn(*picture, part, panel)) << name;
        }
        EXPECT_TRUE(picture->ShowsColour(ScreenProbe(root + "/Panel"), 0.3));
        EXPECT_EQ(picture->MissingArtPixels(), 0);
    }
};

TEST_F(EarningScreenTest, ANewPlayersQuestPanelShowsItsWorldAndSlotsWithTextsClearOfTheBars) {
    // The cast gives null for a missing tab as well as for a tab of another type, so a changed tab
    // order stops the test here.
    auto* tab = dynamic_cast<UITabFactoryView*>(UIManager::Instance()->GetLobbyTabView(2));
    ASSERT_NE(tab, nullptr);
    auto* row = dynamic_cast<UISubQuestHandler*>(tab->topView->SubQuest());
    ASSERT_NE(row, nullptr);
    picture->Save("quest-panel.png");
    auto* mainQuest = dynamic_cast<UIMainQuest*>(tab->topView->MainQuest());
    ASSERT_NE(mainQuest, nullptr);
    // The names added to this path carry their own leading slash, unlike those given to
    // ExpectParts.
    const std::string bar = ScreenProbe::Of(*mainQuest->gameObject()).path();
    for (const char* text : {"/WorldName", "/Count"}) {
        EXPECT_TRUE(ScreenProbe(bar + text).Shown()) << text;
        EXPECT_TRUE(picture->TextFits(ScreenProbe(bar + text))) << text;
    }
    EXPECT_TRUE(ScreenProbe(bar + "/Slider").Shown());
    EXPECT_TRUE(Drawn(*picture, ScreenProbe(bar + "/RewardIcon"),
                      testsupport::ScreenPicture::ManifestColour(ScreenProbe(bar + "/Back"))));

    // With no slots the loop below would check nothing and still pass, so an empty row fails here.
    ASSERT_FALSE(row->slots.empty());
    for (const auto& ref : row->slots) {
        // An ASSERT inside the loop ends the whole test at the first null slot; the EXPECT checks
        // below let the remaining slots run.
        ASSERT_NE(ref.get(), nullptr);
        const std::string slot = ScreenProbe::Of(*ref->gameObject()).path() + "/Body";
        // Adds the quest's key to every failure message in this round, which tells the slots
        // apart.
        SCOPED_TRACE(ref->key);
        const ScreenProbe info(slot + "/QuestInfo");
        const ScreenProbe progress(slot + "/Slider");
        EXPECT_TRUE(info.Shown());
        EXPECT_TRUE(progress.Shown());
        EXPECT_TRUE(picture->TextFits(info)) << info.Text();
        EXPECT_TRUE(picture->TextFits(ScreenProbe(slot + "/QuestCount")));
        EXPECT_FALSE(Overlap(info, progress)) << "the quest's text runs into its bar";
        // The slot's panel is plain: no name of its art written over the quest.
        const platform::Image* panel = ref->imgSlot.get();
        // Each pointer is tested in turn because the label below is read straight through all of
        // them.
        ASSERT_TRUE(panel != nullptr && panel->sprite() != nullptr && panel->sprite()->look());
        EXPECT_TRUE(panel->sprite()->look()->label.empty()) << panel->sprite()->look()->label;
        EXPECT_TRUE(picture->ShowsColour(ScreenProbe(slot + "/Slot"), 0.3));
        // The icons sit on the slot's own panel, so the backdrop is taken per slot and not from
        // the bar above.
        const unsigned back = testsupport::ScreenPicture::ManifestColour(ScreenProbe(slot + "/Slot"));
        EXPECT_TRUE(Drawn(*picture, ScreenProbe(slot + "/QuestIcon"), back));
        EXPECT_TRUE(Drawn(*picture, ScreenProbe(slot + "/RewardIcon"), back));
    }
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

TEST_F(EarningScreenTest, TheQuestInfoPopupShowsTheQuestItsProgressRewardAndGoButton) {
    const auto keys = User::data()->quests()->GetQuestKeys(std::string("World_1_1"));
    // Calling front() on an empty list is undefined, so the test must stop here when the world has
    // no quests.
    ASSERT_FALSE(keys.empty());
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopQuestInfo, UIPopQuestInfoParam::Create(keys.front()));
    run.engine->StepFrames(60, FRAME);
    const std::string root = PopupPath<UIPopQuestInfoState>();
    ASSERT_FALSE(root.empty());
    picture->Save("quest-info.png");
    ExpectParts(root, {"Title", "Info", "Count", "RewardCount", "Buttons/BtnQuick/Text", "BtnClose/Text"},
                {"QuestIcon", "RewardIcon", "Slider"});
    // ExpectParts checks each part by itself; whether the text runs into the bar needs this
    // separate comparison.
    EXPECT_FALSE(Overlap(ScreenProbe(root + "/Info"), ScreenProbe(root + "/Slider")));
    EXPECT_FALSE(ScreenProbe(root + "/BtnRv").Shown());
}

TEST_F(EarningScreenTest, TheGoldNutFactoryShowsTheProfitLevelAndTheMissingNutsAdvert) {
    // The count is set before the popup opens, so the popup comes up with 7 missing nuts. The test
    // then expects the parts under Missing, and neither the cool time nor the NoMissing notice.
    User::data()->asset()->Set(AssetKind::MissingGoldNut, 7);
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopGoldNutFactory);
    run.engine->StepFrames(60, FRAME);
    const std::string root = PopupPath<UIPopGoldNutFactoryState>();
    ASSERT_FALSE(root.empty());
    picture->Save("gold-nut-factory.png");
    ExpectParts(root,
                {"Title", "ProfitLvCaption", "ProfitLv", "CurProfit", "NextProfit", "DamageCaption", "CurDamage",
                 "NextDamage", "GoldNutCount", "BtnLvUp/Text", "MissingCaption", "Missing/MissingCount",
                 "Missing/BtnAd/Text", "BtnClose/Text"},
                {"GoldNutIcon"});
    EXPECT_FALSE(ScreenProbe(root + "/Missing/CoolTime").Shown());
    EXPECT_FALSE(ScreenProbe(root + "/NoMissing").Shown());
}

TEST_F(EarningScreenTest, TheOfflineRewardShowsTheAbsenceTheAmountAndTheAdvertOffer) {
    // Moves the saved leaving time back by 3600 * 1000 = 3,600,000, one hour in milliseconds. It
    // has to be stored before the reward is asked for, since the absence is measured from it.
    User::data()->world()->GetOfflineTime(WorldType::Main)->SaveTimeOff(TimeMan::NowJs() - 3600 * 1000LL);
    // This popup is opened by a direct call to the offline rules and not by an event; if that call
    // opens nothing, PopupPath returns an empty string and the assert below stops the test.
    SubState::Offline::PopOfflineReward("World_1_1", nullptr);
    run.engine->StepFrames(60, FRAME);
    const std::string root = PopupPath<UIPopOfflineRewardState>();
    ASSERT_FALSE(root.empty());
    picture->Save("offline-reward.png");
    ExpectParts(root,
                {"Title", "OfflineTerm", "MaxTimeCaption", "MaxTime", "BtnExpand/Text", "RewardAmount",
                 "BtnAd/AdCaption", "BtnAd/AdRatio", "BtnReceive/Text"},
                {"Center/RewardIcon", "Slider"});
}

}  // namespace
