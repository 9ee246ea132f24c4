/*
 * Checks UITool's time texts, its unlock toasts and its story openings by their effects: returned
 * strings, messages heard by the current UI state, and the look of the cover. The listening screen
 * writes toasts and openings into one static journal, which the tests read after a call or after
 * stepping frames. Each set-up starts the engine, clears the journal and then makes the listening
 * screen the current state. Story tests also build a cover and hang it on a UI manager before they
 * call UITool, because UITool is handed only a key and two callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/BaseUIState.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "ui/UITransitionStory.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/FreshEngineTest.h"
#include "tables/Managers.h"
#include "tables/Pet.h"
#include "rules/UnlockManager.h"
#include "flow/FlowNeighbours.h"
#include "flow/ToastParam.h"
#include "tables/SpineTableSource.h"
#include "ui/UITool.h"
#include "ui/lobby/UIManager.h"
#include "ui/progression/UIPopStoryParam.h"

namespace {

// What the screen heard: toasts by their text, story openings by their scene.
struct Heard {
    std::vector<std::string> toasts;
    std::vector<std::string> stories;
    // Borrowed from the last opening's message and not owned here. It is null before the first
    // opening, and also when FromParams finds no story request.
    UIPopStoryParam* story = nullptr;
};

// The state manager creates the screen from its type alone, so no test holds a pointer to it.
// Screen and tests meet in this static instead.
Heard& Ears() {
    static Heard heard;
    return heard;
}

struct ListeningScreen : Tessary::BaseUIState {
    void OnEvent(Tessary::EventMessage* msg) override {
        BaseUIState::OnEvent(msg);
        if (msg->Msg == EventName::UI::OnToast) {
            ToastParam toast;
            // Parameters of another type are passed over, so the list holds only toasts whose text
            // could be read.
            if (Tessary::TryCast(msg->InParams, toast)) Ears().toasts.push_back(toast.text);
        } else if (msg->Msg == EventName::UI::OpenPopStory) {
            Ears().story = UIPopStoryParam::FromParams(msg->InParams);
            // An opening without readable parameters still leaves an entry, so a test that expects
            // no story, or a named one, fails on it.
            Ears().stories.push_back(Ears().story != nullptr ? Ears().story->groupKey : "?");
            // It stands for the story screen: the request counts as opened.
            if (Ears().story != nullptr) Ears().story->isOpened = true;
        }
    }
};

class UIToolTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        FlowNeighbours::spineTable(std::make_shared<SpineTableSource>());  // the characters' skeletons
        // The journal is static and outlives each test, so it has to start empty before the new
        // screen can hear anything.
        Ears() = Heard();
        (void)Tessary::UIStateManager::Instance()->SetNextStateImmediately<ListeningScreen>();
    }
    void TearDown() override {
        Ears() = Heard();
        FreshEngineTest::TearDown();
    }
    // The UI manager with its story transition: half a second to cover, half a second to uncover.
    UITransitionStory* StoryCover() {
        auto* ui = platform::GameObject::Create("UIManager")->AddComponent<UIManager>();
        auto* cover = platform::GameObject::Create("TransitionStory");
        auto* animator = cover->AddComponent<platform::Animator>();
        animator->runtimeAnimatorController(UITransition::MakeController(0.5f, 0.5f));
        auto* story = cover->AddComponent<UITransitionStory>();
        story->anim = animator;
        story->icon = Child(cover, "Icon")->AddComponent<platform::Image>();
        story->graphic = Child(cover, "Character")->AddComponent<platform::SkeletonGraphic>();
        story->txtDesc = Child(cover, "Desc")->AddComponent<platform::Label>();
        // The cover starts hidden, so a test that finds it active knows the UITool call showed it.
        cover->SetActive(false);
        // This link is how the cover is offered to UITool; without it the cover would stand in the
        // scene unconnected to the manager.
        ui->TransitionStory = story;
        return story;
    }
    // The animation the cover's character loops, empty without one.
    static std::string Playing(const UITransitionStory* cover) {
        // There may be no animation state, or nothing on track 0, before a character is set. Both
        // read as an empty name instead of dereferencing null.
        const platform::SkeletonAnimationState* state = cover->graphic->AnimationState();
        const platform::TrackEntry* track = state != nullptr ? state->GetCurrent(0) : nullptr;
        return track != nullptr ? track->animation->name : std::string();
    }
    static platform::GameObject* Child(platform::GameObject* parent, const char* name) {
        auto* child = platform::GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
};

TEST_F(UIToolTest, TheColonTextKeepsWholeDaysInTheHours) {
    // Hours are left out when zero and never roll over into days: 90000 s is 25 * 3600, so
    // 25:00:00, and two days plus 61 s is 48:01:01. Under a minute only the seconds are given,
    // without padding, and a negative time reads as 0s.
    const std::pair<int64_t, const char*> cases[] = {
        {3725, "01:02:05"}, {65, "01:05"}, {7, "7s"}, {90000, "25:00:00"}, {86400 * 2 + 61, "48:01:01"}, {-5, "0s"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(UITool::TimeToColon(seconds), text) << seconds;
}

TEST_F(UIToolTest, LeftTimeTextsAreEmptyWhenNothingIsLeftAndMinutesAreWhole) {
    EXPECT_EQ(UITool::LeftTimeToText(0), "");
    EXPECT_EQ(UITool::LeftTimeToTextWithNextLine(0), "");
    // The expected label comes from the language table and the time from TimeToTextAll, so the
    // test pins only how the two are joined: a space here, a line break in the other form.
    EXPECT_EQ(UITool::LeftTimeToText(61),
              StringEx::ToLang("Lo_Time_LeftTime") + " " + UITool::TimeToTextAll(61));
    EXPECT_EQ(UITool::LeftTimeToTextWithNextLine(61),
              StringEx::ToLang("Lo_Time_LeftTime") + "\n" + UITool::TimeToTextAll(61));
    // 119 s is one second short of two minutes and still gives 1, so the minutes are cut and not
    // rounded.
    EXPECT_EQ(UITool::SecToMin(119), "1" + StringEx::ToLang("Lo_Time_Minute"));
    // Unlike the two texts above, the two-unit form answers "0" and not an empty string when no
    // time is left.
    EXPECT_EQ(UITool::LeftTimeToTextTwoUnit(0), "0");
}

// Only a non-empty guide is toasted: None has no row and so no guide; a world-bound content names its level.
TEST_F(UIToolTest, AnUnlockHintIsToastedOnlyWhenTheContentHasOne) {
    const UnlockType types[] = {UnlockType::Dismanatle_ManagerSlot_2, UnlockType::Dismanatle_ManagerSlot_3,
                                UnlockType::None};
    // The expectation is gathered in the order of the calls, so the comparison checks the order of
    // the toasts as well as their texts.
    std::vector<std::string> expected;
    for (UnlockType type : types) {
        const std::string guide = UnlockManager::In()->GetUnlockGuideMessage(type);
        if (!guide.empty()) expected.push_back(guide);
        UITool::ToastUnlockCondition(type);
    }
    EXPECT_EQ(Ears().toasts, expected);
    ASSERT_FALSE(expected.empty());
    // None adds nothing to the list, so the last entry is the guide of the third manager slot
    // whenever that slot has one.
    EXPECT_NE(expected.back().find(" 3 "), std::string::npos);  // World_1_3 is a level-3 world
    // Three types were asked for, so fewer than three guides proves that at least one type stayed
    // silent.
    EXPECT_LT(expected.size(), 3u);
}

// The cover shows the character, and once it has covered the screen (0.5 s) and the fade-out delay has passed the
// story opens with the scene of the character's row; the callbacks are the popup's to run.
TEST_F(UIToolTest, ACharacterStoryCoversTheScreenThenOpensItsScene) {
    UITransitionStory* cover = StoryCover();
    struct Case {
        const char* target;
        const char* scene;
        std::string name;
    };
    const Case cases[] = {
        {"Managers_3", "Story_Managers_3", Tables::Managers::GetManagerName("Managers_3")},
        {"Pet_3", "Story_Pet_3", Tables::Pet::GetPetName("Pet_3")},  // the scene the story table has
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Both cases share one cover and one journal. Without this reset the second round would
        // still see the first round's scene.
        Ears() = Heard();
        std::string journal;
        UITool::ShowCharacterStory(c.target, [&] { journal += "complete;"; }, [&] { journal += "close;"; });
        EXPECT_TRUE(cover->gameObject()->activeSelf());
        EXPECT_EQ(cover->txtDesc->text(), c.name);
        EXPECT_EQ(Playing(cover), "idle");
        // The screen is covered at 0.5 s, so 0.72 s falls inside the fade-out delay. Six more
        // frames reach 0.84 s, which puts the opening between those two times.
        engine->StepFrames(36, 0.02);  // 0.72 s: covered, the delay not yet over
        EXPECT_TRUE(Ears().stories.empty());
        engine->StepFrames(6, 0.02);
        ASSERT_EQ(Ears().stories, std::vector<std::string>{c.scene});
        ASSERT_NE(Ears().story, nullptr);
        // Opening the story runs neither callback; they only travel with the request.
        EXPECT_EQ(journal, "");
        // From here the test plays the popup's part and fires the two callbacks itself, the
        // completion first and the closing second.
        Ears().story->onCompleteWithoutClose();
        Ears().story->onCloseCallback.Invoke();
        EXPECT_EQ(journal, "complete;close;");
        // Another 1.2 s gives the cover time to uncover, so the next case does not start in the
        // middle of this one.
        engine->StepFrames(60, 0.02);
    }
}

TEST_F(UIToolTest, AWorldStoryIsToldByTheWalkingNarrator) {
    UITransitionStory* cover = StoryCover();
    // Both callbacks may be null for a world story; the opening still goes through.
    UITool::ShowWorldStory("World_1_1", nullptr, nullptr);
    EXPECT_EQ(Playing(cover), "move");
    engine->StepFrames(50, 0.02);
    // World_1_1 leads to Story_World_1, so a world's scene key is not simply its own key with a
    // prefix, as it is for the two characters above.
    EXPECT_EQ(Ears().stories, std::vector<std::string>{"Story_World_1"});
}

TEST_F(UIToolTest, AStrangerHasNoStoryAndSkippedStoriesOnlyRunTheirCallbacksInOrder) {
    UITransitionStory* cover = StoryCover();
    std::string journal;
    // An unknown character ends the call early: no cover appears, and neither callback runs, even
    // after 1.2 s.
    UITool::ShowCharacterStory("Nobody_1", [&] { journal += "complete;"; }, [&] { journal += "close;"; });
    EXPECT_FALSE(cover->gameObject()->activeSelf());
    engine->StepFrames(60, 0.02);
    EXPECT_EQ(journal, "");

    // The flag sits on the shared configuration, so it is put back at the end; otherwise later
    // tests would skip their stories too.
    GameConfig::Instance()->SkipStory = true;
    UITool::ShowCharacterStory("Managers_3", [&] { journal += "complete;"; }, [&] { journal += "close;"; });
    // With stories skipped both callbacks have already run when the call returns, completion
    // before closing, and no frame is needed.
    EXPECT_EQ(journal, "complete;close;");
    EXPECT_FALSE(cover->gameObject()->activeSelf());
    engine->StepFrames(60, 0.02);
    EXPECT_TRUE(Ears().stories.empty());
    GameConfig::Instance()->SkipStory = false;
}

}  // namespace
