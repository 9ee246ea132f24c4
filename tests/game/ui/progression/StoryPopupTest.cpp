#include <gtest/gtest.h>

#include <set>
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
#include "tables/Story.h"
#include "tables/TableStoryData.h"
#include "ui/progression/UIPopStoryParam.h"
#include "ui/progression/UIPopStoryState.h"
#include "ui/progression/UIStorySpeeker.h"
#include "ui/text/UIText.h"

namespace {

// The shipped scene walked line by line: Story_Managers_4 has three actors, one of whom speaks twice running.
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
    // How big the speaker's bubble is drawn: 0 when closed, 1 when open.
    static float BubbleScale(UIStorySpeeker* s) { return s->transform()->Find("Body/Bubble")->localScale().x; }
    std::string Spoken(UIStorySpeeker* s) { return s->txtDialog->text(); }

    UIPopStoryView* view = nullptr;
    int closed = 0;
};

TEST_F(StoryPopupTest, ActorsTakeTurnsTheBubbleStayingForTheSameSpeakerAndClosingForAnother) {
    const std::string group = "Story_Managers_4";
    std::vector<const Tessary::Table::TableStoryData*> lines;
    std::set<std::string> actors;
    for (const auto& key : Tables::Story::GetDialogKeys(group)) {
        lines.push_back(Tables::Story::Get(key));
        actors.insert(lines.back()->actor());
    }
    ASSERT_GE(lines.size(), 3u);
    view = Open(UIPopStoryParam::Create(group, nullptr));
    ASSERT_NE(view, nullptr) << Said();
    EXPECT_TRUE(RuntimeDataManager::In()->isPlayStory);
    ASSERT_EQ(view->speekers.size(), actors.size());

    // A tap during the first walk hurries it on ten times.
    UIStorySpeeker* first = Speaker(lines[0]->actor());
    Frames(3);
    EXPECT_FALSE(first->isComplete);
    Tap();
    EXPECT_FLOAT_EQ(first->sequence.timeScale(), 10.0f);
    bool kept = false, handed = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]->Key());
        UIStorySpeeker* speaker = Speaker(lines[i]->actor());
        if (i > 0) {
            // The same actor keeps its bubble for the next line; another one's closes before it walks in.
            UIStorySpeeker* before = Speaker(lines[i - 1]->actor());
            Tap();
            Frames(2);
            EXPECT_EQ(Bubble(before), before == speaker);
            (before == speaker ? kept : handed) = true;
        }
        // The walk and the bubble, then the text at ten characters a second (counted in bytes: longer).
        const std::string text = StringEx::ToLang(lines[i]->dialogueKey());
        Seconds(4.0 + static_cast<double>(text.size()) / 10.0);
        EXPECT_TRUE(speaker->isComplete);
        EXPECT_TRUE(Bubble(speaker));
        EXPECT_EQ(Spoken(speaker), text);
        // Only the speaker's bubble is drawn, so no closed one covers its text.
        for (const auto& [actor, other] : view->speekers)
            EXPECT_FLOAT_EQ(BubbleScale(other.get()), other.get() == speaker ? 1.0f : 0.0f) << actor;
        EXPECT_EQ(speaker->isClose, i + 1 < lines.size() && lines[i + 1]->actor() != lines[i]->actor());
    }
    EXPECT_TRUE(kept && handed) << group << " shows both turns";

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
