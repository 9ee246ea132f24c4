#include <gtest/gtest.h>

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/BigNum/BigNumEx.h"
#include "Tessary/Text/StringEx.h"
#include "events/PachinkoGiftBox.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/events/PachinkoWorld.h"
#include "ui/events/UIPachinkoNormalReward.h"
#include "ui/events/UIPachinkoScrollingBox.h"
#include "ui/events/UIPachinkoScrollingObjects.h"
#include "ui/events/UIPopPachinkoView.h"
#include "ui/tabs/UISubQuest.h"
#include "ui/tabs/UISubQuestHandler.h"
#include "userdata/Quests.h"
#include "userdata/World.h"
#include "tables/Pachinko.h"
#include "ui/events/UIPachinkoRewardEffect.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/UIRootLobby.h"
#include "kinds/SceneType.h"

using namespace pachinkotest;

namespace {

class UIPopPachinkoTest : public PachinkoWorld {
protected:
    void Open() {
        SendGame(EventName::Event::OnOpenPachinkoGame);
        popup = dynamic_cast<UIPopPachinkoState*>(screen->CurPopup);
        ASSERT_NE(popup, nullptr);
        view = popup->View();
        ASSERT_NE(view, nullptr);
    }
    UIPachinkoScrollingObjects* Strip() const {
        return view->rewardBoxTr.back()->GetComponent<UIPachinkoScrollingObjects>();
    }
    static void SendUi(const char* name) { Tessary::UIStateManager::Send(name); }

    UIPopPachinkoState* popup = nullptr;
    UIPopPachinkoView* view = nullptr;
};

}  // namespace

TEST_F(UIPopPachinkoTest, ThePopupStaysThroughTheBackKeyAndClosesWithTheGame) {
    Open();
    EXPECT_TRUE(popup->IsLockClose());
    SendUi(EventName::OnClickBackKey);
    SendUi(EventName::ClearPopup);
    view->ClosePachinko();  // its own close button closes only what stands above it
    EXPECT_EQ(screen->CurPopup, popup);
    SendGame(EventName::Event::OnReservationClose);  // no ball: the game closes, and the popup with it
    EXPECT_EQ(screen->CurPopup, nullptr);
}

TEST_F(UIPopPachinkoTest, TheHintReadsTheBallsHeldAndAFixedBoxShowsItsRow) {
    Balls(0);
    Open();
    EXPECT_EQ(view->textGetTouch->text(), StringEx::ToLang("Lo_Toast_MarbleLack"));
    Balls(3);  // balls from a quest reward
    SendUi(EventName::Event::PachinkoRefresh);
    EXPECT_EQ(view->textGetTouch->text(), StringEx::ToLang("Lo_Pachinko_Touch"));
    ASSERT_EQ(view->rewardBoxs.size(), 5u);
    auto* gems = view->rewardBoxTr[3]->GetComponent<UIPachinkoNormalReward>();
    EXPECT_EQ(gems->txtProfit->text(), Tessary::BigNumEx::ToX(Tessary::BigNum(5)));  // Pachinko_Common_4: 5 gems
}

TEST_F(UIPopPachinkoTest, ARewardBoxPopupCancelsAReservedClose) {
    Open();
    SendGame(EventName::Event::OnClickDropBall);
    view->OnReservationExit();
    EXPECT_TRUE(game->IsReservationExit);
    EXPECT_TRUE(view->reservationExit->activeSelf());
    SendUi(EventName::UI::OpenUIRewardBox);
    EXPECT_FALSE(game->IsReservationExit);
    EXPECT_FALSE(view->reservationExit->activeSelf());
}

TEST_F(UIPopPachinkoTest, TheStripHandsTheBoardsBoxOverAtSixtyPercent) {
    Open();
    UIPachinkoScrollingObjects* strip = Strip();
    UIPachinkoScrollingBox* first = strip->scrollBoxs[0].get();
    UIPachinkoScrollingBox* second = strip->scrollBoxs[1].get();
    EXPECT_EQ(strip->nowPachinkoGiftBox, first);
    EXPECT_EQ(View()->scrollGiftBox->key, first->pachinkoKey);
    const float height = first->rect->rect().height;
    const float handOver = (UIPachinkoScrollingObjects::offset - height) * 0.6f;
    // Frame by frame until the first box's place passes the hand-over line.
    int frames = 0;
    while (first->rect->anchoredPosition().y > handOver && frames < 6000) {
        EXPECT_EQ(strip->nowPachinkoGiftBox, first);
        Step(1.0f / 60.0f);
        ++frames;
    }
    Step(1.0f / 60.0f);  // the next frame's pass hands over
    EXPECT_EQ(strip->nowPachinkoGiftBox, second);
    EXPECT_EQ(View()->scrollGiftBox->key, second->pachinkoKey);
    EXPECT_TRUE(strip->change);

    // The first box leaves at the bottom and comes back above the last.
    UIPachinkoScrollingBox* last = strip->scrollBoxs.back().get();
    while (first->rect->anchoredPosition().y < 0.0f && frames < 12000) {
        Step(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_NEAR(first->rect->anchoredPosition().y - last->rect->anchoredPosition().y, height, 1.0f);
}

TEST_F(UIPopPachinkoTest, WhileTheBoardIsUpTheScenesScreensAreFadedOutAndLetTapsThrough) {
    // The event scene's UI root as far as the popup needs it: its screens' layer holds one of the lobby's cards.
    auto* ui = platform::GameObject::Create("UIManager")->AddComponent<UIManager>();
    platform::GameObject* rootObject = platform::GameObject::CreateWith<platform::RectTransform>("UIRootLobby");
    auto* root = rootObject->AddComponent<UIRootLobby>();
    root->UICanvasRoot =
        platform::GameObject::CreateWith<platform::RectTransform>("Canvas", rootObject->transform())->transform();
    root->UIPopupRoot =
        platform::GameObject::CreateWith<platform::RectTransform>("Popup", rootObject->transform())->transform();
    ui->OnChangeScene(SceneType::Event);
    platform::GameObject* card =
        platform::GameObject::CreateWith<platform::RectTransform>("QuestCard", root->UICanvasRoot.get());
    card->AddComponent<platform::Image>();
    const auto cardShown = [card] {
        return platform::CanvasGroup::AlphaOf(*card) == 1.0f && platform::CanvasGroup::BlocksRaycastsAt(*card) &&
               platform::CanvasGroup::InteractableAt(*card);
    };
    const auto cardHidden = [card] {
        return platform::CanvasGroup::AlphaOf(*card) == 0.0f && !platform::CanvasGroup::BlocksRaycastsAt(*card) &&
               !platform::CanvasGroup::InteractableAt(*card);
    };
    ASSERT_TRUE(cardShown());
    ASSERT_TRUE(ui->SceneScreensShown());

    Open();
    EXPECT_EQ(view->transform()->parent(), root->UIPopupRoot.get());
    EXPECT_TRUE(cardHidden());
    EXPECT_FALSE(ui->SceneScreensShown());
    EXPECT_EQ(platform::CanvasGroup::AlphaOf(*view->gameObject()), 1.0f);  // the popup itself stays
    // No ball on the board: the game and its popup close at once.
    SendGame(EventName::Event::OnReservationClose);
    ASSERT_EQ(screen->CurPopup, nullptr);
    EXPECT_TRUE(cardShown());

    // Leaving the world in the middle of a game brings them back as well.
    Open();
    EXPECT_TRUE(cardHidden());
    board.RemovePachinkoGame();
    EXPECT_EQ(screen->CurPopup, nullptr);
    EXPECT_TRUE(cardShown());
    EXPECT_TRUE(ui->SceneScreensShown());
}

namespace {

// The event world's quest record holds two of its first three quests; the quest slot is in the UI pool.
class UIPopPachinkoQuestTest : public UIPopPachinkoTest {
protected:
    void SetUp() override {
        UIPopPachinkoTest::SetUp();
        GiveQuests();
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> keys;
        for (const auto& ref : view->subQuest->slots) keys.push_back(ref.get() != nullptr ? ref->key : "<gone>");
        return keys;
    }
};

}  // namespace

TEST_F(UIPopPachinkoQuestTest, TheSubQuestsFollowTheEventWorldsQuestsAndGoBackToTheirPoolWithTheEffects) {
    ASSERT_EQ(User::data()->world()->GetCurEventWorldKey(), QUEST_WORLD);
    Open();
    ASSERT_NE(view->subQuest.get(), nullptr);
    EXPECT_EQ(view->subQuest->worldKey, QUEST_WORLD);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Quest_10000101", "Quest_10000102"}));

    // Progress reaches its slot; a collected quest's slot takes the next one in place.
    UISubQuest* first = view->subQuest->slots[0].get();
    User::data()->quests()->SetProgress("Quest_10000101", Tessary::BigNum(10));
    Tessary::UIStateManager::Send(EventName::UI::RefreshQuestProgress, std::string("Quest_10000101"));
    Step(0.5f);
    EXPECT_EQ(first->state, UISubQuest::State::Complete);
    User::data()->quests()->ReceiveQuest("Quest_10000101");
    Tessary::UIStateManager::Send(EventName::UI::ReceiveQuestReward, std::string("Quest_10000101"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Quest_10000103", "Quest_10000102"}));
    EXPECT_EQ(view->subQuest->slots[0].get(), first);

    // Closing the game hands the slots and the reward effects back to their pools whole.
    view->OnPachinkoRewardEffect(0, 1, Tables::Pachinko::GetNormalRewardKeys(WorldType::GoldMine).at(0));
    ASSERT_EQ(view->effects.size(), 1u);
    const platform::WeakRef<UIPachinkoRewardEffect> effect = view->effects[0];
    const platform::WeakRef<UISubQuest> slot(first);
    SendGame(EventName::Event::OnReservationClose);
    EXPECT_EQ(screen->CurPopup, nullptr);
    Step(0.1f);
    ASSERT_TRUE(slot) << "a slot of the pool outlives the popup";
    EXPECT_EQ(slot->state, UISubQuest::State::Recycleing);
    EXPECT_FALSE(slot->gameObject()->activeSelf());
    ASSERT_TRUE(effect) << "an effect of the pool outlives the popup";
    EXPECT_FALSE(effect->gameObject()->activeSelf());
}
