/*
 * Checks the factory tab's quest panel, a bar for the world and a row of quest slots, against the
 * player's quest record. Tests change the record, then send a bus message or call the widget, and
 * read the resulting texts, sliders, togglers and animator triggers. A slot goes from progressing
 * to complete, to appearing once its reward is collected and another quest moves in, and to
 * recycling when the tab is left. Slider changes run as tweens, so frames have to be stepped
 * before their end value can be read.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "game/lobby/LobbyTabFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/Slider.h"
#include "tables/World.h"
#include "ui/ColorConfig.h"
#include "ui/lobby/UIManager.h"
#include "ui/tabs/UIMainQuest.h"
#include "ui/tabs/UISubQuest.h"
#include "ui/tabs/UISubQuestHandler.h"
#include "ui/tabs/UITabFactoryTopView.h"
#include "ui/tabs/UITabFactoryView.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/Toggler.h"
#include "userdata/Quest.h"
#include "userdata/Quests.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using namespace lobbytest;

namespace {

constexpr const char* FIRST_WORLD = "World_1_1";

class QuestPanelTest : public LobbyTabFixture {
protected:
    // Null when tab 2 is missing or holds another kind of view, which is why the first test
    // asserts it before going on to Bar and Row.
    static UITabFactoryTopView* Top() {
        auto* view = dynamic_cast<UITabFactoryView*>(UIManager::Instance()->GetLobbyTabView(2));
        return view != nullptr ? view->topView.get() : nullptr;
    }
    static UIMainQuest* Bar() { return dynamic_cast<UIMainQuest*>(Top()->MainQuest()); }
    static UISubQuestHandler* Row() { return dynamic_cast<UISubQuestHandler*>(Top()->SubQuest()); }
    static UserData::Quests& Record() { return *User::data()->quests(); }
    // Copies the keys out of the live slots, so a list taken earlier keeps its old content while
    // the row changes. A dead slot reference reads as "<gone>", which shows up in a failed
    // comparison instead of being dereferenced.
    static std::vector<std::string> Shown() {
        std::vector<std::string> keys;
        for (const auto& ref : Row()->slots) keys.push_back(ref.get() != nullptr ? ref->key : "<gone>");
        return keys;
    }
    static UISubQuest* Slot(size_t i) { return Row()->slots.at(i).get(); }
    // The share is a factor of the requirement, not an amount: for a requirement of 40, 0.5
    // records 20 and 3.0 records 120. Only the record is written here; the tests send a message
    // afterwards to have the slot drawn.
    static void Fill(const std::string& key, double share) {
        const auto quest = Record().Get(key);
        Record().SetProgress(key, Tessary::BigNum(static_cast<double>(quest->require) * share));
    }
    // Follows the table from world to world until the next key comes back empty, so the tests keep
    // working when worlds are appended.
    static std::string LastWorld() {
        std::string key = Tables::World::GetFirstWorld();
        for (std::string next = Tables::World::GetNextWorld(key); !next.empty(); next = Tables::World::GetNextWorld(key))
            key = next;
        return key;
    }
};

TEST_F(QuestPanelTest, ANewPlayersTabShowsTheWorldAndSettlesEverySlotFromNon) {
    ASSERT_NE(Top(), nullptr);
    ASSERT_NE(Bar(), nullptr);
    ASSERT_NE(Row(), nullptr);
    EXPECT_EQ(Bar()->worldKey, FIRST_WORLD);
    EXPECT_EQ(Bar()->txtWorldName->text(),
              StringEx::ToLang("Lo_Chapter_1") + " - " + StringEx::ToLang("Lo_World_1_1"));
    const std::string need = std::to_string(Tables::World::Get(FIRST_WORLD)->questRequireCount());
    EXPECT_EQ(Bar()->txtCount->text(), "0 / " + need);
    EXPECT_FLOAT_EQ(Bar()->slider->value(), 0.0f);
    EXPECT_TRUE(Bar()->rewardIcon->gameObject()->activeSelf());
    EXPECT_FALSE(Bar()->goNextWorldToggler->_toggle);

    // One slot per active quest, in the record's order, each settled as progressing with its bar at once.
    EXPECT_EQ(Shown(), Record().GetQuestKeys(std::string(FIRST_WORLD)));
    // Stops here on an empty row, because the loop below would then check nothing and front()
    // would be called on an empty vector.
    ASSERT_FALSE(Shown().empty());
    for (const auto& ref : Row()->slots) {
        EXPECT_EQ(ref->state, UISubQuest::State::Progressing) << ref->key;
        EXPECT_FALSE(ref->toggler->_toggle);
        EXPECT_NE(ref->txtQuestCount->text().find(" / "), std::string::npos);
    }

    // A redraw of a complete quest without animation: complete, shining, marker on, no trigger.
    const std::string first = Shown().front();
    // Twice the requirement, so the slot has to count as complete beyond the exact amount as well.
    Fill(first, 2.0);
    Tessary::UIStateManager::Send(EventName::UI::OnChangeLanguage);
    EXPECT_EQ(Slot(0)->state, UISubQuest::State::Complete);
    EXPECT_TRUE(Slot(0)->shiny->isPlaying());
    EXPECT_TRUE(Slot(0)->toggler->_toggle);
    EXPECT_FALSE(Slot(0)->anim->IsTriggerSet("Complete"));
}

TEST_F(QuestPanelTest, ProgressTweensOverAThirdOfASecondAndFiresCompleteOnce) {
    const std::string key = Shown().front();
    UISubQuest* slot = Slot(0);
    Fill(key, 0.5);
    Tessary::UIStateManager::Send(EventName::UI::RefreshQuestProgress, key);
    // Nine frames into the tween the bar must be strictly between 0 and its target. The 15 frames
    // that follow bring the total to 0.4 seconds, past the end of the tween.
    Seconds(0.15);
    EXPECT_GT(slot->slider->value(), 0.0f);
    EXPECT_LT(slot->slider->value(), 0.5f);
    Seconds(0.25);
    EXPECT_NEAR(slot->slider->value(), 0.5f, 1e-4);
    EXPECT_EQ(slot->state, UISubQuest::State::Progressing);

    // Past the requirement: the bar stops at full and the slot completes, "Complete" once.
    Fill(key, 3.0);
    Tessary::UIStateManager::Send(EventName::UI::RefreshQuestProgress, key);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(slot->slider->value(), 1.0f);
    EXPECT_EQ(slot->state, UISubQuest::State::Complete);
    EXPECT_TRUE(slot->anim->IsTriggerSet("Complete"));
    EXPECT_TRUE(slot->toggler->_toggle);
    EXPECT_TRUE(slot->shiny->isPlaying());
    // Cleared by hand so that the check below can only see a new firing, not the one just
    // asserted.
    slot->anim->ResetTrigger("Complete");
    Tessary::UIStateManager::Send(EventName::UI::RefreshQuestProgress, key);
    Seconds(0.4);
    EXPECT_EQ(slot->state, UISubQuest::State::Complete);
    EXPECT_FALSE(slot->anim->IsTriggerSet("Complete")) << "an already complete quest does not fire again";

    // Other slots were left alone.
    EXPECT_FLOAT_EQ(Slot(1)->slider->value(), 0.0f);
}

TEST_F(QuestPanelTest, ACollectedSlotTakesTheNextQuestInPlaceAndIsDrawnForItEvenWhenAppearing) {
    UISubQuest* slot = Slot(0);
    for (int round = 0; round < 2; ++round) {
        const std::string old = slot->key;
        Fill(old, 1.0);
        // The quest is collected in the record before the message goes out, so the message reports
        // something that has already happened there.
        Record().ReceiveQuest(old);
        Tessary::UIStateManager::Send(EventName::UI::ReceiveQuestReward, old);
        ASSERT_EQ(Row()->slots.size(), 3u);
        EXPECT_EQ(Slot(0), slot) << "the slot is reused in place";
        EXPECT_NE(slot->key, old);
        EXPECT_EQ(slot->state, UISubQuest::State::Appear);
        EXPECT_TRUE(slot->anim->IsTriggerSet("Appear"));
        EXPECT_FLOAT_EQ(slot->slider->value(), 0.0f);
        // The second round finds the slot already appearing: its texts still follow the new quest.
        const std::string info = slot->txtQuestInfo->text();
        const std::string count = slot->txtQuestCount->text();
        // A further redraw must leave the texts as they are. Had the replacement kept the old
        // quest's texts, this redraw would correct them and the two readings would differ.
        slot->Refresh();
        EXPECT_EQ(slot->txtQuestInfo->text(), info) << "round " << round;
        EXPECT_EQ(slot->txtQuestCount->text(), count) << "round " << round;
        // The round counts from zero, so the bar has to read 1 after the first reward and 2 after
        // the second.
        EXPECT_EQ(Bar()->txtCount->text(),
                  std::to_string(round + 1) + " / " + std::to_string(Tables::World::Get(FIRST_WORLD)->questRequireCount()));
    }
}

TEST_F(QuestPanelTest, WithoutFurtherQuestsACollectedSlotLeavesAndTheOthersKeepTheirPlaces) {
    // Every quest of the world issued: nothing follows a collected one.
    Record().GetData(WorldType::Main).curNo = 1000;
    const std::vector<std::string> before = Shown();
    // Object and position are taken before the middle slot goes. Afterwards the same object must
    // be found at index 1 instead of 2, at an unchanged x, so the list closes up while the picture
    // does not slide.
    UISubQuest* last = Slot(2);
    const float lastX = last->transform()->localPosition().x;
    Record().ReceiveQuest(before[1]);
    Tessary::UIStateManager::Send(EventName::UI::ReceiveQuestReward, before[1]);
    EXPECT_EQ(Shown(), (std::vector<std::string>{before[0], before[2]}));
    EXPECT_EQ(Slot(1), last);
    EXPECT_FLOAT_EQ(last->transform()->localPosition().x, lastX);
    // An unlock message must leave the row as it is too: no slot comes back for the collected
    // quest.
    Tessary::UIStateManager::Send(EventName::UI::UnlockContents);
    EXPECT_EQ(Shown(), (std::vector<std::string>{before[0], before[2]}));

    // A key no slot shows: a warning, and the row is unchanged.
    platform::LogCapture log;
    Row()->ChangeSubQuestSlot("Quest_None");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Quest_None"));
    EXPECT_EQ(Shown().size(), 2u);

    // Leaving the tab recycles every slot.
    UISubQuest* first = Slot(0);
    Row()->OnExit();
    EXPECT_TRUE(Row()->slots.empty());
    EXPECT_TRUE(first->key.empty());
    EXPECT_EQ(first->state, UISubQuest::State::Recycleing);
}

TEST_F(QuestPanelTest, TheBarAtClearedAndLastWorldsAndItsButtons) {
    struct Row {
        std::string world;
        bool cleared;
        bool last;
    };
    const std::string lastWorld = LastWorld();
    // The open first world is left out because the first test covers it. The rows share one lobby
    // and run in this order, so each has to overwrite what the row before it set.
    for (const Row& row : {Row{FIRST_WORLD, true, false}, Row{lastWorld, false, true}, Row{lastWorld, true, true}}) {
        SCOPED_TRACE(row.world + (row.cleared ? " cleared" : " open"));
        const auto* world = Tables::World::Get(row.world);
        ASSERT_NE(world, nullptr);
        // Clearing exactly the required number makes the world complete, and 0 puts it back to
        // open.
        Record().OnCheatAllQuestClear(row.world, row.cleared ? world->questRequireCount() : 0);
        UIMainQuest* bar = Bar();
        // Painted white first, so the ending colour checked below must come from this OnEnter.
        bar->imgFill->color(platform::Color::white());
        bar->OnEnter(row.world);
        EXPECT_EQ(bar->IsQuestAllClear(), row.cleared);
        EXPECT_EQ(bar->txtCount->text() == StringEx::ToLang("Lo_World_Ending"), row.cleared);
        // Going on needs both a cleared world and a world after it: true for the cleared first
        // world, false for the cleared last one.
        EXPECT_EQ(bar->goNextWorldToggler->_toggle, row.cleared && !row.last);
        EXPECT_EQ(bar->rewardIcon->gameObject()->activeSelf(), !row.last);
        const bool ending = row.cleared && row.last;
        EXPECT_EQ(bar->txtWorldName->text().empty(), ending);
        if (ending) {
            EXPECT_EQ(bar->imgFill->color(), ColorConfig::Instance()->endWorldColor);
        }

        // All three buttons are pressed on each row, and the row decides what is sent. The cleared
        // last world, for example, gives one ending reward, no question about a next world and one
        // world map.
        Clear();
        bar->OnBtnEnding();
        bar->OnBtnClearInfo();
        bar->OnBtnWorldMap();
        EXPECT_EQ(spy->Count(EventName::UI::OpenUIPopEndingReward), ending ? 1 : 0);
        // The last world has no next world to ask about.
        EXPECT_EQ(spy->Count(EventName::UI::OpenUIPopAskNextWorld), row.last ? 0 : 1);
        EXPECT_EQ(spy->Count(EventName::UI::OpenUIPopWorldMapRenewal), 1);
        // Closes what the buttons opened and lets two frames pass before the next row presses them
        // again.
        Tessary::UIStateManager::Send("ClearPopup");
        Frames(2);
    }
}

TEST_F(QuestPanelTest, ABadStateThrowsAndARequirementOfZeroReadsFull) {
    UISubQuest* slot = Slot(0);
    // The cast makes a value that is none of the slot's states, and it must be refused with an
    // exception, not drawn as some default.
    EXPECT_THROW(slot->OnRefresh(static_cast<UISubQuest::State>(9)), std::out_of_range);
    // With a requirement of zero the share would be a division by zero. The slot has to read it as
    // full, so the bar ends at 1 and the quest counts as complete.
    Record().Get(slot->key)->require = Tessary::BigNum(0.0);
    slot->OnRefresh(UISubQuest::State::Progressing);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(slot->slider->value(), 1.0f);
    EXPECT_EQ(slot->state, UISubQuest::State::Complete);
}

TEST_F(QuestPanelTest, ATappedSlotOpensItsQuestInfo) {
    Clear();
    // The handler is called directly, so this checks the message it sends and not whether a touch
    // would hit the slot.
    Slot(0)->OnBtnClick();
    EXPECT_EQ(spy->Count(EventName::UI::OpenUIPopQuestInfo), 1);
}

}  // namespace
