#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "modes/LobbyRunState.h"
#include "modes/WorldState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteLook.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdk/Reachability.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlSceneRenderer.h"
#include "ui/UITransition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "services/UIPopTermsState.h"
#include "ui/factory/UIBuyFactoryButton.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/UIPopPurchaseGoodsState.h"
#include "platform/ui/RectTransform.h"
#include "userdata/Bigset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "ui/lobby/UITitleView.h"
#include "ui/text/UIText.h"
#include "support/DrawnOnRead.h"
#include "support/ProgramRun.h"
#include "support/ScreenSize.h"
#include "world/CameraManager.h"
#include "world/FactoryView.h"

using platform::Vector2;

namespace {

using testsupport::FRAME;
using testsupport::W;
using testsupport::H;

unsigned Rgb(unsigned pixel) { return pixel >> 8; }
unsigned Green(unsigned pixel) { return (pixel >> 16) & 0xFFu; }
unsigned Rgb(const platform::Color& c) {
    const auto byte = [](float v) { return static_cast<unsigned>(v * 255.0f + 0.5f) & 0xFFu; };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// The program's start (testsupport::ProgramRun), drawn into a picture of the logical screen as the window would
// show it. The network is answered online by the test.
class GameScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        run.Launch();
        std::string whyNot;
        picture = platform::SdlOffscreen::Create(W, H, whyNot);
        ASSERT_TRUE(picture) << whyNot;
        drawing = std::make_unique<platform::SdlSceneRenderer>(picture->renderer(), nullptr);
        onRead = std::make_unique<testsupport::DrawnOnRead>(*drawing);
        ASSERT_TRUE(platform::SceneManager::LoadScene("Intro"));
    }
    void TearDown() override {
        onRead.reset();
        drawing.reset();
        picture.reset();
        run.Shutdown();
    }

    bool RunUntil(const std::function<bool()>& condition) { return run.RunUntil(condition); }
    static Tessary::GameStateManager* Game() { return Tessary::GameStateManager::Instance(); }
    static bool TermsAsked() {
        const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
        return screen != nullptr && dynamic_cast<UIPopTermsState*>(screen->CurPopup) != nullptr;
    }
    // The title waits for the connection check, in view: the scene change's cover has opened.
    static bool WaitingForTheConnection() {
        const auto* view = platform::Object::FindObjectOfType<UITitleView>();
        const UI::UIText* status = view ? view->txtStatus.get() : nullptr;
        const UITransition* cover = UIManager::Instance()->Transition.get();
        return status && status->text() == "Internet Check" && cover && !cover->gameObject()->activeSelf();
    }
    // Answers the connection check online whenever one is asked, until the terms popup shows.
    bool AnswerOnlineUntilTheTerms() {
        return RunUntil([] {
            platform::Reachability::Answer(platform::ReachabilityStatus::Verified);
            return TermsAsked();
        });
    }
    // A click of the mouse at a point of the logical screen, from its bottom-left.
    void Click(Vector2 at) {
        platform::Input::FeedPointerButton(0, true, at);
        run.engine->StepFrame(FRAME);
        platform::Input::FeedPointerButton(0, false, at);
        run.engine->StepFrame(FRAME);
    }
    // Past the terms popup (its confirm button clicked with the mouse; screen points run from the bottom-left) into
    // the lobby's running main world, and a few seconds of it.
    void EnterTheRunningLobby() {
        ASSERT_TRUE(AnswerOnlineUntilTheTerms()) << Said();
        run.engine->StepFrames(2, FRAME);
        Click({540.0f - 200.0f, H / 2.0f - 260.0f});
        ASSERT_TRUE(RunUntil([] {
            const WorldState* world = Game()->GetSubState<WorldState>();
            return world != nullptr && world->state == WorldStateBase::State::run &&
                   !world->worldStartHandler.IsRunning();
        })) << "the lobby's main world did not start";
        run.engine->StepFrames(3 * 60, FRAME);
    }
    // The picture of the frame as it is now (drawn at the first read of the frame).
    unsigned At(int x, int y) const {
        onRead->Fresh();
        return picture->Pixel(x, y);
    }
    // How far from the bar's left end its fill reaches, in pixels, read along the bar's middle row: the fill is
    // much greener than the bar, also under a popup's shade.
    int FillWidth() const {
        int right = BAR_LEFT;
        for (int x = BAR_LEFT; x < BAR_LEFT + BAR_WIDTH; ++x) {
            if (Green(At(x, BAR_ROW)) > 40) right = x + 1;
        }
        return right - BAR_LEFT;
    }
    std::string Said() const {
        std::string all;
        for (const auto& line : run.log->Lines()) all += line.text + "\n";
        return all;
    }
    void Save(const char* name) const {
        if (const char* folder = std::getenv("SCRAPLINE_TEST_PICTURES")) {
            onRead->Fresh();
            std::string whyNot;
            (void)picture->SavePng(std::string(folder) + "/" + name, whyNot);
        }
    }

    // The title's bar: 840 pixels wide, centred, its middle at 16 % of the screen's height from the bottom.
    static constexpr int BAR_LEFT = 120;
    static constexpr int BAR_WIDTH = 840;
    static constexpr int BAR_ROW = H - 307;

    testsupport::ProgramRun run{FRAME};
    std::unique_ptr<platform::SdlOffscreen> picture;
    std::unique_ptr<platform::SdlSceneRenderer> drawing;
    std::unique_ptr<testsupport::DrawnOnRead> onRead;
};

TEST_F(GameScreenTest, TheTitleShowsItsBackgroundLogoAndALoadingBarThatGrows) {
    // The title waits for the connection check at 3 of its 14 steps.
    ASSERT_TRUE(RunUntil(&GameScreenTest::WaitingForTheConnection));
    run.engine->StepFrame(FRAME);
    Save("title-waiting.png");
    EXPECT_EQ(Rgb(At(10, 10)), 0x1C2B3Cu) << "the background";
    EXPECT_EQ(Rgb(At(150, 460)), 0xD9822Bu) << "the logo";
    EXPECT_EQ(Rgb(At(BAR_LEFT + BAR_WIDTH - 5, BAR_ROW)), 0x0E141Cu) << "the bar's empty end";
    const int waiting = FillWidth();
    EXPECT_NEAR(waiting, BAR_WIDTH * 3 / 14, 3);

    // Online, the sequence goes on to the terms, which a new player is asked to confirm.
    ASSERT_TRUE(AnswerOnlineUntilTheTerms()) << Said();
    run.engine->StepFrames(2, FRAME);
    Save("title-terms.png");
    EXPECT_GT(FillWidth(), waiting + BAR_WIDTH / 14);
    EXPECT_LT(FillWidth(), BAR_WIDTH);
    // The confirm button, 260 pixels under the screen's middle, shows over the popup's shade.
    EXPECT_EQ(Rgb(At(260, H / 2 + 260)), 0x3F7AD6u);
}

TEST_F(GameScreenTest, ANewPlayersLobbyShowsTheFactoryColumnWhereTheMainCameraPutsIt) {
    ASSERT_NO_FATAL_FAILURE(EnterTheRunningLobby());
    Save("lobby.png");

    const platform::Camera* camera = CameraManager::In()->mainCam();
    ASSERT_NE(camera, nullptr);
    std::vector<platform::Component*> found;
    run.engine->FindAllComponents(
        [](const platform::Component* c) { return dynamic_cast<const FactoryView*>(c) != nullptr; }, false, found);
    ASSERT_FALSE(found.empty()) << "the world built no factory column";
    int shown = 0;
    for (platform::Component* c : found) {
        const platform::SpriteRenderer* bg = static_cast<FactoryView*>(c)->factoryBg();
        if (!bg || !bg->isActiveAndEnabled() || !bg->sprite() || !bg->sprite()->look()) continue;
        const platform::Vector3 p = camera->WorldToScreenPoint(bg->transform()->position());
        const int x = static_cast<int>(p.x);
        const int row = H - 1 - static_cast<int>(p.y);
        if (row < 0 || row >= H) continue;
        // The column stands in the screen's middle; each floor shows its background's colour (darkened while the
        // floor is not bought) where the camera puts its centre, a little to the side of its label.
        EXPECT_EQ(x, W / 2);
        EXPECT_EQ(Rgb(At(x - 200, row)), Rgb(bg->sprite()->look()->color * bg->color())) << "a floor at row " << row;
        ++shown;
    }
    EXPECT_GE(shown, 2) << "the main camera shows at least two floors of a new player's column";
}

TEST_F(GameScreenTest, TheSettingsAndAccountPopupsDrawOverTheLobby) {
    ASSERT_NO_FATAL_FAILURE(EnterTheRunningLobby());

    const auto show = [this](const char* msg, const char* picture) {
        Tessary::UIStateManager::Send(msg);
        run.engine->StepFrames(3, FRAME);
        Save(picture);
    };
    show(EventName::UI::OpenUIPopSetting, "settings.png");
    // The close button, 700 pixels under the screen's middle, shows over the shade.
    EXPECT_EQ(Rgb(At(360, H / 2 + 700)), 0x3F7AD6u);
    show(EventName::UI::OpenUIPopSelectLanguage, "language.png");
    // The first language row, its button's colour beside the name.
    EXPECT_EQ(Rgb(At(200, H / 2 - 320)), 0x3F7AD6u);
    Tessary::UIStateManager::Send(EventName::ClearPopup);
    show(EventName::UI::OpenUIPopUserInfo, "profile.png");
    Tessary::UIStateManager::Send(EventName::ClearPopup);
    show(EventName::UI::OpenUIPopCloudLoad, "cloud-load.png");
    Tessary::UIStateManager::Send(EventName::ClearPopup);
    show(EventName::UI::OpenUIPopEnterCoupon, "coupon.png");
}

TEST_F(GameScreenTest, TheQuickBuyOfANewPlayersShortBuyFloorRaisesMoneyAndGemsOverTheShade) {
    ASSERT_NO_FATAL_FAILURE(EnterTheRunningLobby());
    std::vector<platform::Component*> buttons;
    run.engine->FindAllComponents(
        [](const platform::Component* c) { return dynamic_cast<const UI::UIBuyFactoryButton*>(c) != nullptr; }, false,
        buttons);
    ASSERT_FALSE(buttons.empty()) << "a new player's column has a floor to buy";
    auto* button = static_cast<UI::UIBuyFactoryButton*>(buttons.front());
    User::data()->bigset()->Set(BigsetKind::Money, Tessary::BigNum(0));
    // The purchase confirmed with the money short: the quick buy offers the rest for gems.
    EXPECT_FALSE(button->OnClickYes());
    run.engine->StepFrames(3, FRAME);
    const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
    ASSERT_NE(dynamic_cast<UIPopPurchaseGoodsState*>(screen->CurPopup), nullptr) << Said();
    Save("quick-buy.png");

    // A counter's frame a few pixels inside its left edge, above its middle: its own colour when raised, darker
    // under the shade.
    const auto frameAt = [this](const char* counter) {
        platform::GameObject* bar = platform::GameObject::Find("UIRootLobby");
        const platform::Transform* t = bar->transform()->Find(std::string("Canvas/UILobbyTopView/Bar/") + counter);
        const auto* rt = dynamic_cast<const platform::RectTransform*>(t);
        const auto c = rt->GetWorldCorners();
        return Rgb(At(static_cast<int>(c[0].x) + 4, H - 1 - static_cast<int>((c[0].y + c[2].y) / 2.0f) - 30));
    };
    EXPECT_EQ(frameAt("TopMoney"), 0x0F1823u);
    EXPECT_EQ(frameAt("TopGem"), 0x0F1823u);
    EXPECT_NE(frameAt("TopUserLv"), frameAt("TopGem"));
    // The panel in the middle, over the shade.
    EXPECT_EQ(Rgb(At(W / 2 + 400, H / 2)), 0x2E3A4Au);
}

}  // namespace

TEST_F(GameScreenTest, WhileTheBoardsCameraIsOnTheFloorsLabelsAreNotDrawnOverIt) {
    ASSERT_NO_FATAL_FAILURE(EnterTheRunningLobby());
    Save("lobby_world_hud.png");

    // The world HUD's labels in the middle of the screen, clear of the top bar and the navigation.
    CameraManager* cameras = CameraManager::In();
    const platform::Transform* hud = UIManager::Instance()->hudHolder();
    ASSERT_TRUE(cameras != nullptr && hud != nullptr);
    std::vector<platform::Vector3> places;
    for (const platform::Label* label : hud->GetComponentsInChildren<platform::Label>()) {
        if (label->text().empty()) continue;
        const platform::Vector3 p = cameras->hudCam()->WorldToScreenPoint(label->transform()->position());
        if (p.x > 100 && p.x < W - 100 && p.y > 400 && p.y < H - 400) places.push_back(p);
    }
    ASSERT_FALSE(places.empty()) << "a new player's lobby shows no floor label";
    const auto seen = [&] {
        std::vector<unsigned> colours;
        for (const platform::Vector3& p : places) {
            colours.push_back(Rgb(At(static_cast<int>(p.x), H - 1 - static_cast<int>(p.y))));
        }
        return colours;
    };
    const std::vector<unsigned> before = seen();

    // The board's cameras, switched as the pachinko game switches them: the floors and their labels go together.
    cameras->ToggleMainCam(false);
    cameras->TogglePachinkoCam(true);
    run.engine->StepFrames(2, FRAME);
    Save("lobby_board_cameras.png");
    for (const platform::Vector3& p : places) {
        const int row = H - 1 - static_cast<int>(p.y);
        EXPECT_EQ(Rgb(At(static_cast<int>(p.x), row)), Rgb(At(5, row))) << "a label still drawn at row " << row;
    }

    cameras->ToggleMainCam(true);
    cameras->TogglePachinkoCam(false);
    run.engine->StepFrames(2, FRAME);
    Save("lobby_world_hud_back.png");
    // Back with the main camera: the labels' places look as they did (a counter may have moved on meanwhile).
    const std::vector<unsigned> after = seen();
    size_t same = 0;
    for (size_t i = 0; i < before.size(); ++i) same += before[i] == after[i] ? 1u : 0u;
    EXPECT_GE(same * 2, before.size()) << "the labels did not come back with the main camera";
}
