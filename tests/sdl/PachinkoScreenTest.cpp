#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Tessary/Text/StringEx.h"
#include "flow/ResourceManager.h"
#include "game/events/PachinkoWorld.h"
#include "kinds/SceneType.h"
#include "modes/GameScenes.h"
#include "platform/render/Camera.h"
#include "platform/render/Color.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/ScreenPicture.h"
#include "support/ScreenProbe.h"
#include "support/ScreenSize.h"
#include "tables/TableNeighbours.h"
#include "ui/events/UIPachinkoNormalReward.h"
#include "ui/events/UIPopPachinkoView.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/UIRootLobby.h"
#include "ui/tabs/UISubQuest.h"

using namespace pachinkotest;

namespace {

// A colour nothing on the board or the popup uses: the lobby's quest card stand-in.
constexpr unsigned PACHINKO_LOBBY_CARD = 0x19E633;

platform::GameObject* PachinkoScreenLayer(const char* name, platform::Transform* parent) {
    platform::GameObject* layer = platform::GameObject::CreateWith<platform::RectTransform>(name, parent);
    auto* rect = layer->GetComponent<platform::RectTransform>();
    rect->anchorMin({0.0f, 0.0f});
    rect->anchorMax({1.0f, 1.0f});
    rect->sizeDelta({0.0f, 0.0f});
    return layer;
}

// The board under its own camera with the popup over it, in the event scene's UI root as the game lays it out
// (its screens' layer under the popups' layer), with the sprites the title loads. The screens' layer holds one
// lobby quest card over the middle of the board, where the popup is clear.
class PachinkoScreenTest : public PachinkoWorld {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        PachinkoWorld::SetUp();
        // What the title loads before any screen shows: the text lookups and the sprites by name. Without them
        // every text key reads empty and every image set by name draws as a white box.
        TableNeighbours::Register();
        ResourceManager::In()->LoadAll();
        GiveQuests();

        ui = platform::GameObject::Create("UIManager")->AddComponent<UIManager>();
        platform::GameObject* rootObject = platform::GameObject::CreateWith<platform::RectTransform>("UIRootLobby");
        rootObject->AddComponent<platform::Canvas>()->sortingOrder(GameScenes::SCENE_CANVAS_ORDER);
        auto* root = rootObject->AddComponent<UIRootLobby>();
        root->UICanvasRoot = PachinkoScreenLayer("Canvas", rootObject->transform())->transform();
        platform::GameObject* popups = PachinkoScreenLayer("Popup", rootObject->transform());
        popups->AddComponent<platform::Canvas>()->sortingOrder(GameScenes::POPUP_CANVAS_ORDER);
        root->UIPopupRoot = popups->transform();
        ui->OnChangeScene(SceneType::Event);

        platform::GameObject* card =
            platform::GameObject::CreateWith<platform::RectTransform>("QuestCard", root->UICanvasRoot.get());
        card->GetComponent<platform::RectTransform>()->sizeDelta({800.0f, 300.0f});
        const auto channel = [](unsigned shift) {
            return static_cast<float>((PACHINKO_LOBBY_CARD >> shift) & 0xFF) / 255.0f;
        };
        card->AddComponent<platform::Image>()->color(platform::Color(channel(16), channel(8), channel(0), 1.0f));

        picture = std::make_unique<testsupport::ScreenPicture>(testsupport::W, testsupport::H);
        ASSERT_TRUE(picture->IsReady()) << picture->whyNot();
    }
    void TearDown() override {
        picture.reset();
        PachinkoWorld::TearDown();
    }

    // The game opened, with a camera over the board standing in for the scene's pachinko camera.
    platform::GameObject* OpenBoard() {
        SendGame(EventName::Event::OnOpenPachinkoGame);
        platform::GameObject* cam = platform::GameObject::Create("PachinkoCamera");
        const platform::Vector3 board = View()->transform()->position();
        cam->transform()->position({board.x, board.y, -10.0f});
        cam->AddComponent<platform::Camera>()->orthographicSize(9.6f);
        return cam;
    }
    // Pixels within a few steps of the colour (0xRRGGBB).
    int CountNear(unsigned rgb) const {
        int count = 0;
        for (int y = 0; y < testsupport::H; ++y) {
            for (int x = 0; x < testsupport::W; ++x) {
                const unsigned p = picture->Rgb(x, y);
                const int dr = static_cast<int>((p >> 16) & 0xFF) - static_cast<int>((rgb >> 16) & 0xFF);
                const int dg = static_cast<int>((p >> 8) & 0xFF) - static_cast<int>((rgb >> 8) & 0xFF);
                const int db = static_cast<int>(p & 0xFF) - static_cast<int>(rgb & 0xFF);
                if (std::abs(dr) <= 6 && std::abs(dg) <= 6 && std::abs(db) <= 6) ++count;
            }
        }
        return count;
    }
    // The share of the element's rectangle drawn plain white, as an image without its sprite draws.
    double WhiteShare(const platform::GameObject& element) const {
        return picture->Share(testsupport::ScreenProbe::Of(element), [](unsigned p) { return p == 0xFFFFFF; });
    }

    UIManager* ui = nullptr;
    std::unique_ptr<testsupport::ScreenPicture> picture;
};

}  // namespace

TEST_F(PachinkoScreenTest, TheBoardShowsItsPinsThreeBallKindsTheStripAndTheRewardsArt) {
    (void)OpenBoard();
    auto* popup = dynamic_cast<UIPopPachinkoState*>(screen->CurPopup);
    ASSERT_NE(popup, nullptr);

    Tessary::GameStateManager::Send(EventName::Event::OnPachinkoRewardSkill, BallType::X1, 3);
    Tessary::GameStateManager::Send(EventName::Event::OnPachinkoRewardSkill, BallType::X2, 3);
    Tessary::GameStateManager::Send(EventName::Event::OnPachinkoRewardSkill, BallType::X3, 3);
    Step(0.4f);
    picture->Save("pachinko_board.png");
    EXPECT_GT(CountNear(0xC07A3A), 50);      // bronze
    EXPECT_GT(CountNear(0xF2C230), 50);      // gold
    EXPECT_GT(CountNear(0xC060E0), 50);      // rainbow
    EXPECT_GT(CountNear(0xD8DCE4), 500);     // the pins
    EXPECT_GT(CountNear(0x3A2A1A), 100000);  // the gold mine's board

    // Every reward box and every sub-quest shows its art, not the white box of an image without a sprite, and
    // the texts read.
    UIPopPachinkoView* view = popup->View();
    EXPECT_EQ(view->textGetTouch->text(), StringEx::ToLang("Lo_Pachinko_Touch"));
    EXPECT_FALSE(view->textGetTouch->text().empty());
    const unsigned boxBackdrop =
        testsupport::ScreenPicture::Rgb(view->rewardBoxTr[0]->GetComponent<platform::Image>()->color());
    for (const auto& box : view->rewardBoxTr) {
        auto* normal = box->GetComponent<UIPachinkoNormalReward>();
        if (normal == nullptr) continue;
        SCOPED_TRACE(box->name());
        ASSERT_NE(normal->imgIcon->sprite(), nullptr);
        EXPECT_LT(WhiteShare(*normal->imgIcon->gameObject()), 0.5);
        EXPECT_TRUE(picture->ShowsGlyphs(testsupport::ScreenProbe::Of(*normal->txtProfit->gameObject()), boxBackdrop));
    }
    int quests = 0;
    for (UISubQuest* slot : view->subQuest->gameObject()->GetComponentsInChildren<UISubQuest>()) {
        SCOPED_TRACE(slot->gameObject()->name());
        ++quests;
        EXPECT_LT(WhiteShare(*slot->gameObject()), 0.5);
    }
    EXPECT_EQ(quests, 2);
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

TEST_F(PachinkoScreenTest, TheLobbysScreensDoNotShowThroughTheBoardAndComeBackWhenItCloses) {
    Step(0.1f);
    ASSERT_GT(CountNear(PACHINKO_LOBBY_CARD), 100000) << "the lobby's card is drawn before the board opens";

    platform::GameObject* cam = OpenBoard();
    Step(0.1f);
    picture->Save("pachinko_over_lobby.png");
    EXPECT_EQ(CountNear(PACHINKO_LOBBY_CARD), 0);
    EXPECT_GT(CountNear(0x3A2A1A), 100000);  // the board is seen in its place

    SendGame(EventName::Event::OnForceClosePachinkoGame);
    cam->SetActive(false);
    Step(0.1f);
    EXPECT_EQ(screen->CurPopup, nullptr);
    EXPECT_GT(CountNear(PACHINKO_LOBBY_CARD), 100000);
}
