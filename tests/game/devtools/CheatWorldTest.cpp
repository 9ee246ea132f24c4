/*
 * Runs the cheats that need a world around them: moves along the main line, commands that fill the
 * world on screen, the story and the recording's open-factory command. The fixture turns cheats on
 * and collects the toast texts sent over the UI bus, since a refused move shows itself only there.
 * An accepted move merely starts a scene change, and the save takes the new world while frames are
 * stepped. Tests that act on factories enter World_1_1 first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "devtools/CheatKind.h"
#include "devtools/CheatManager.h"
#include "devtools/MovieCommands.h"
#include "devtools/UISlotCheat.h"
#include "flow/RuntimeDataManager.h"
#include "modes/GameSceneManager.h"
#include "ui/UITransition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "rules/Logic_SortigManager.h"
#include "support/ProgressionTest.h"
#include "tables/Pet.h"
#include "tables/Quest.h"
#include "tables/World.h"
#include "flow/ToastParam.h"
#include "ui/lobby/UIManager.h"
#include "userdata/Factory.h"
#include "userdata/FactoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/PetInfo.h"
#include "userdata/Quests.h"
#include "userdata/World.h"

namespace {

// The world moves on the real World table, from the first world of the main line.
class CheatWorldTest : public testsupport::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        GameConfig::Instance()->SetDevMode();
        uiBus->onMessage = [this](Tessary::EventMessage* msg) {
            ToastParam toast;
            // The event name is checked before the parameters are cast, and a toast whose
            // parameters are not a ToastParam is passed over.
            if (msg->Msg == EventName::UI::OnToast && Tessary::TryCast(msg->InParams, toast))
                toasts.push_back(toast.text);
        };
    }
    // With no main world the result is an empty text, so a comparison fails with a readable
    // message instead of reading a missing value.
    std::string MainWorld() { return core().world()->GetWorldKey(WorldType::Main).value_or(""); }

    // The UI manager's transition, which a scene change plays.
    void BuildTransition() {
        auto* root = platform::GameObject::Create("UIManager");
        auto* ui = root->AddComponent<UIManager>();
        auto* cover = platform::GameObject::Create("Transition");
        cover->transform()->SetParent(root->transform(), false);
        auto* animator = cover->AddComponent<platform::Animator>();
        animator->runtimeAnimatorController(UITransition::MakeController(0.5f, 0.5f));
        auto* transition = cover->AddComponent<UITransition>();
        transition->anim = animator;
        // The cover starts inactive, because it should appear only when a scene change plays it.
        cover->SetActive(false);
        ui->Transition = transition;
    }

    // Texts in the order they were shown. A test that runs several cases has to clear the list
    // between them.
    std::vector<std::string> toasts;
};

}  // namespace

// A move without a target must be turned down before any scene change is requested. Each case
// therefore checks the toast, the scene manager, the error log and the save together.
TEST_F(CheatWorldTest, MovesThatHaveNoWorldToGoToToastAndChangeNoScene) {
    struct Case {
        const char* name;
        std::string from;
        std::function<void()> move;
        std::string toast;
    };
    const Case cases[] = {
        {"next after the last world", "World_5_11", [] { CheatManager::MoveNextWolrd(); }, "다음 월드 없습니다"},
        {"level 0", "World_1_1", [] { CheatManager::MoveWorldToLv(0); }, "월드 레벨 0 없습니다"},
        {"a negative level", "World_1_1", [] { CheatManager::MoveWorldToLv(-3); }, "월드 레벨 -3 없습니다"},
        {"past the last row", "World_1_1", [] { UI::UISlotCheat::Run(CheatKind::MoveWorld, 53); },
         "월드 레벨 53 없습니다"},
    };
    for (const Case& c : cases) {
        // The starting world is set before the snapshot and the toasts are cleared after it, so
        // whatever differs afterwards comes from the move alone.
        User::NewWorld(c.from);
        const std::string before = User::ToJson();
        toasts.clear();
        platform::LogCapture log;
        c.move();
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast}) << c.name;
        EXPECT_FALSE(GameSceneManager::Instance()->IsChanging()) << c.name;
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u) << c.name;  // no scene change was even asked for
        EXPECT_EQ(User::ToJson(), before) << c.name;
    }
}

// Follows each move through a real scene change, which needs the transition built first. Even the
// first world's previous, which is the same world, goes through a change.
TEST_F(CheatWorldTest, AMoveStartsTheNewWorldAtTheSceneSwitch) {
    BuildTransition();
    struct Case {
        const char* name;
        std::string from;
        std::function<void()> move;
        std::string to;
    };
    // Levels count worlds across chapters. World_1_7 is followed by World_2_1, so chapter 1 has
    // seven worlds and level 8 is the first of chapter 2.
    const Case cases[] = {
        {"next in the chapter", "World_1_1", [] { CheatManager::MoveNextWolrd(); }, "World_1_2"},
        {"next chapter", "World_1_7", [] { UI::UISlotCheat::Run(CheatKind::MoveNextWorld, 0); }, "World_2_1"},
        {"previous", "World_1_3", [] { CheatManager::MovePrevWorld(); }, "World_1_2"},
        {"the first world's previous is itself", "World_1_1", [] { CheatManager::MovePrevWorld(); }, "World_1_1"},
        {"by level", "World_1_1", [] { CheatManager::MoveWorldToLv(8); }, "World_2_1"},
    };
    for (const Case& c : cases) {
        User::NewWorld(c.from);
        c.move();
        ASSERT_TRUE(GameSceneManager::Instance()->IsChanging()) << c.name;
        EXPECT_EQ(MainWorld(), c.from) << c.name;  // nothing moves before the switch
        // The limit of 200 frames, 4 s at 0.02 s each, keeps a change that never finishes from
        // hanging the test.
        for (int i = 0; i < 200 && GameSceneManager::Instance()->IsChanging(); ++i) engine->StepFrame(0.02);
        EXPECT_EQ(MainWorld(), c.to) << c.name;
    }
}

// The steps build on each other in one world: factories are bought, then staffed, then raised, and
// the random managers must exist before they can be placed.
TEST_F(CheatWorldTest, FactoryStaffQuestAndCollectionCheatsFillTheWorldOnScreen) {
    RuntimeDataManager::In()->EnterWorld("World_1_1");
    UserData::FactoryInfo& facs = *core().facInfo();
    const std::vector<std::string>& manufacture = Tables::World::GetManufactureFactories("World_1_1");
    // Index 0 becomes the factory that already has enough slots, and index 1 stands for those the
    // cheat has to raise.
    ASSERT_GE(manufacture.size(), 2u);

    CheatManager::BuyAllFactory();
    for (const std::string& key : manufacture) EXPECT_TRUE(facs.IsActivation(key)) << key;

    facs.Get(manufacture[0])->staffSlotCount = 4;  // already past three: left as it is
    CheatManager::SetAllStaff();
    EXPECT_EQ(facs.GetStaffSlotCount(manufacture[0]), 4);
    for (size_t i = 1; i < manufacture.size(); ++i) EXPECT_EQ(facs.GetStaffSlotCount(manufacture[i]), 3);

    // The level is read after buying and staffing, so the gain of 5 belongs to this command alone.
    const int lv = facs.GetLv(manufacture[1]);
    UI::UISlotCheat::Run(CheatKind::AllFactoryLvUp, 5);
    EXPECT_EQ(facs.GetLv(manufacture[1]), lv + 5);

    CheatManager::AllQuestClear();
    EXPECT_EQ(core().quests()->GetClearCount("World_1_1"),
              static_cast<int>(Tables::Quest::GetQuests("World_1_1").size()));

    UI::UISlotCheat::Run(CheatKind::AddRandomManager, 7);
    // Seven random draws can hit the same manager more than once, so the number of different kinds
    // lies anywhere from 1 to 7.
    EXPECT_GE(core().manInfo()->GetKindCount(), 1);
    EXPECT_LE(core().manInfo()->GetKindCount(), 7);

    // Placing leaves no active factory with an empty slot while a manager that fits it is free.
    UI::UISlotCheat::Run(CheatKind::SetAllManagers, 0);
    for (const std::string& key : manufacture)
        EXPECT_TRUE(!facs.HasEmptySlot(key) || Logic_SortigManager::GetFactoryPlacableMans(WorldType::Main, key).empty())
            << key;

    CheatManager::AddAllPet();
    for (const auto& [key, row] : Tables::Pet::datas()) EXPECT_TRUE(core().petInfo()->pets.ContainsKey(key)) << key;
}

TEST_F(CheatWorldTest, PlayStoryShowsTheMainWorldsStory) {
    // The setting to skip stories is turned off, and the journal is emptied next so that the entry
    // found below can only come from this command.
    GameConfig::Instance()->SkipStory = false;
    journal.clear();
    UI::UISlotCheat::Run(CheatKind::PlayStory, 0);
    EXPECT_NE(std::find(journal.begin(), journal.end(), std::string("ui:") + EventName::UI::OpenPopStory), journal.end());
}

// Despite its name, OpenAllFactory opens a single factory per call, so the number active must rise
// by one each time until none is left.
TEST_F(CheatWorldTest, TheRecordingsOpenFactoryCommandActivatesOneFactoryPerCall) {
    RuntimeDataManager::In()->EnterWorld("World_1_1");
    UserData::FactoryInfo& facs = *core().facInfo();
    const std::vector<std::string>& manufacture = Tables::World::GetManufactureFactories("World_1_1");
    auto active = [&] {
        return std::count_if(manufacture.begin(), manufacture.end(),
                             [&](const std::string& key) { return facs.IsActivation(key); });
    };
    const auto before = active();
    // At least one factory has to be closed, or the first call would have nothing to open.
    ASSERT_LT(before, static_cast<long>(manufacture.size()));
    MovieCommands::OpenAllFactory();
    EXPECT_EQ(active(), before + 1);
    // One factory was opened above, so this loop makes at least one call more than there are
    // factories to open. The extra calls must change nothing.
    for (size_t i = 0; i < manufacture.size(); ++i) MovieCommands::OpenAllFactory();
    EXPECT_EQ(active(), static_cast<long>(manufacture.size()));
}
