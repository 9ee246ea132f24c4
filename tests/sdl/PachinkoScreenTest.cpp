#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game/events/PachinkoWorld.h"
#include "platform/render/Camera.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlSceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/events/UIPopPachinkoView.h"

using namespace pachinkotest;

namespace {

// The board under its own camera with the popup over it, drawn off-screen as the desktop draws it.
class PachinkoScreenTest : public PachinkoWorld {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        PachinkoWorld::SetUp();
        GiveQuests();
        std::string whyNot;
        picture = platform::SdlOffscreen::Create(1080, 1920, whyNot);
        ASSERT_TRUE(picture) << whyNot;
        drawing = std::make_unique<platform::SdlSceneRenderer>(picture->renderer(), nullptr);
        drawing->Attach();
    }
    void TearDown() override {
        drawing.reset();
        picture.reset();
        PachinkoWorld::TearDown();
    }
    // Pixels within a few steps of the colour (0xRRGGBB).
    int CountNear(unsigned rgb) const {
        int count = 0;
        for (unsigned p : picture->Pixels()) {
            const int dr = static_cast<int>((p >> 24) & 0xFF) - static_cast<int>((rgb >> 16) & 0xFF);
            const int dg = static_cast<int>((p >> 16) & 0xFF) - static_cast<int>((rgb >> 8) & 0xFF);
            const int db = static_cast<int>((p >> 8) & 0xFF) - static_cast<int>(rgb & 0xFF);
            if (std::abs(dr) <= 6 && std::abs(dg) <= 6 && std::abs(db) <= 6) ++count;
        }
        return count;
    }

    std::unique_ptr<platform::SdlOffscreen> picture;
    std::unique_ptr<platform::SdlSceneRenderer> drawing;
};

}  // namespace

TEST_F(PachinkoScreenTest, TheBoardShowsItsPinsThreeBallKindsAndTheStrip) {
    SendGame(EventName::Event::OnOpenPachinkoGame);
    platform::GameObject* cam = platform::GameObject::Create("PachinkoCamera");
    const platform::Vector3 board = View()->transform()->position();
    cam->transform()->position({board.x, board.y, -10.0f});
    cam->AddComponent<platform::Camera>()->orthographicSize(9.6f);
    // The popup over the board, on a canvas of its own (the lobby's popup root is not built here).
    platform::GameObject* canvas = platform::GameObject::CreateWith<platform::RectTransform>("Canvas");
    canvas->AddComponent<platform::Canvas>()->sortingOrder(10);
    auto* popup = dynamic_cast<UIPopPachinkoState*>(screen->CurPopup);
    ASSERT_NE(popup, nullptr);
    popup->View()->transform()->SetParent(canvas->transform(), false);

    Tessary::GameStateManager::Send(EventName::Event::OnPachinkoRewardSkill, BallType::X1, 3);
    Tessary::GameStateManager::Send(EventName::Event::OnPachinkoRewardSkill, BallType::X2, 3);
    Tessary::GameStateManager::Send(EventName::Event::OnPachinkoRewardSkill, BallType::X3, 3);
    Step(0.4f);
    if (const char* folder = std::getenv("SCRAPLINE_TEST_PICTURES")) {
        std::string whyNot;
        EXPECT_TRUE(picture->SavePng(std::string(folder) + "/pachinko_board.png", whyNot)) << whyNot;
    }
    EXPECT_GT(CountNear(0xC07A3A), 50);  // bronze
    EXPECT_GT(CountNear(0xF2C230), 50);  // gold
    EXPECT_GT(CountNear(0xC060E0), 50);  // rainbow
    EXPECT_GT(CountNear(0xD8DCE4), 500);  // the pins
    EXPECT_GT(CountNear(0x3A2A1A), 100000);  // the gold mine's board
}
