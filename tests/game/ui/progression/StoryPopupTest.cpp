#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "flow/RuntimeDataManager.h"
#include "game/lobby/LobbyRunFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "ui/progression/UIPopStoryParam.h"
#include "ui/progression/UIPopStoryState.h"
#include "ui/progression/UIStorySpeeker.h"
#include "ui/text/UIText.h"

namespace {

// Story_Managers_4: Managers_4 walks in at slot 1 and speaks twice, then Managers_3 walks in at slot 2.
class StoryPopupTest : public lobbytest::LobbyRunFixture {
protected:
    void SetUp() override {
        LobbyRunFixture::SetUp();
        Tessary::UIStateManager::Send(EventName::ClearPopup);
        Seconds(0.5);
    }
    UIPopStoryView* Open(UIPopStoryParam* param) {
        param->onCloseCallback.Add([this] { ++closed; });
        Tessary::UIStateManager::Send(EventName::UI::OpenPopStory, param);
        Frames(1);
        for (Tessary::BaseUISubState* p : Popups()) {
            if (auto* story = dynamic_cast<UIPopStoryState*>(p)) return story->View();
        }
        return nullptr;
    }
    void Tap() {
        testsupport::ScreenProbe(testsupport::ScreenProbe::Of(*view->gameObject()).path() + "/BtnNext").Tap(*run.engine);
    }
    UIStorySpeeker* Speaker(const std::string& actor) { return view->speekers.at(actor).get(); }
    static bool Bubble(UIStorySpeeker* s) { return s->animDialog->GetBool(UIStorySpeeker::ON_BUBBLE); }
    std::string Spoken(UIStorySpeeker* s) { return s->txtDialog->text(); }

    UIPopStoryView* view = nullptr;
    int closed = 0;
};

TEST_F(StoryPopupTest, TwoActorsTakeTurnsTheBubbleStayingForOneAndClosingForTheOther) {
    view = Open(UIPopStoryParam::Create("Story_Managers_4", nullptr));
    ASSERT_NE(view, nullptr) << Said();
    EXPECT_TRUE(RuntimeDataManager::In()->isPlayStory);
    ASSERT_EQ(view->speekers.size(), 2u);
    UIStorySpeeker* first = Speaker("Managers_4");
    UIStorySpeeker* second = Speaker("Managers_3");

    // A tap during the walk hurries it on ten times.
    Frames(3);
    EXPECT_FALSE(first->isComplete);
    Tap();
    EXPECT_FLOAT_EQ(first->sequence.timeScale(), 10.0f);
    Seconds(1.0);
    EXPECT_TRUE(Bubble(first));
    Seconds(8.0);
    EXPECT_TRUE(first->isComplete);
    EXPECT_EQ(Spoken(first), StringEx::ToLang("Lo_Story_Managers_4_1"));

    // The same actor goes on: the bubble stays and takes the next line.
    Tap();
    Seconds(8.0);
    EXPECT_TRUE(Bubble(first));
    EXPECT_EQ(Spoken(first), StringEx::ToLang("Lo_Story_Managers_4_2"));
    EXPECT_TRUE(first->isClose);  // another actor speaks next

    // The other actor: the first bubble closes before the second walks in.
    Tap();
    Frames(2);
    EXPECT_FALSE(Bubble(first));
    Seconds(8.0);
    EXPECT_TRUE(Bubble(second));
    EXPECT_EQ(Spoken(second), StringEx::ToLang("Lo_Story_Managers_4_3"));
    EXPECT_FALSE(second->isClose);  // the last line

    // The tap after the last line ends the scene, which the world hears.
    Tap();
    Seconds(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(RuntimeDataManager::In()->isPlayStory);
}

TEST_F(StoryPopupTest, SkipWithAnOwnerRunsItsActionAndLeavesThePopupOpen) {
    int ran = 0;
    view = Open(UIPopStoryParam::Create("Story_Managers_1", [&] { ++ran; }));
    ASSERT_NE(view, nullptr) << Said();
    view->OnBtnClickSkip();
    Seconds(0.5);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(Popups().empty());
    view->OnCloseSelf();
    Seconds(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ran, 1);
}

}  // namespace
