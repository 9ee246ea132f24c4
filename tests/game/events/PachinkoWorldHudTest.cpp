#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/events/PachinkoWorld.h"
#include "world/CameraManager.h"
#include "world/WorldCameraRig.h"
#include "world/WorldLayers.h"

using namespace pachinkotest;

namespace {

// The gold mine with the scene's camera rig and, as the lobby builds it, the world HUD: a world-space canvas on
// the HUD layer that the HUD camera draws, here holding one button-sized picture at the column's origin.
class PachinkoWorldHudTest : public PachinkoWorld {
protected:
    void SetUp() override {
        PachinkoWorld::SetUp();
        WorldCameraRig::Build();
        cameras = CameraManager::In();
        ASSERT_NE(cameras, nullptr);
        platform::GameObject* hud = platform::GameObject::CreateWith<platform::RectTransform>("HUD");
        hud->layer(WorldLayers::Hud);
        auto* canvas = hud->AddComponent<platform::Canvas>();
        canvas->renderMode(platform::Canvas::RenderMode::WorldSpace);
        canvas->worldCamera(cameras->hudCam());
        hud->transform()->localScale(platform::Vector3(0.01f, 0.01f, 1.0f));
        platform::GameObject* button = platform::GameObject::CreateWith<platform::RectTransform>("BuyButton");
        button->transform()->SetParent(hud->transform(), false);
        static_cast<platform::RectTransform*>(button->transform())->sizeDelta({200.0f, 200.0f});
        label = button->AddComponent<platform::Image>();
        Step(0.1f);
    }

    // What a tap on the picture's place reaches.
    platform::Graphic* TapOnLabel() const {
        const platform::Vector3 at = cameras->hudCam()->WorldToScreenPoint(label->transform()->position());
        return platform::EventSystem::Raycast(platform::Vector2(at.x, at.y));
    }
    bool HudSeen() const {
        return cameras->hudCam()->isActiveAndEnabled() && TapOnLabel() == label;
    }

    CameraManager* cameras = nullptr;
    platform::Image* label = nullptr;
};

}  // namespace

TEST_F(PachinkoWorldHudTest, TheWorldHudGoesWithTheMainCameraAndComesBackAfterTheBoard) {
    ASSERT_TRUE(HudSeen());

    SendGame(EventName::Event::OnOpenPachinkoGame);
    Step(0.1f);
    EXPECT_FALSE(cameras->mainCam()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(cameras->pachinkoCam()->isActiveAndEnabled());
    EXPECT_FALSE(cameras->hudCam()->isActiveAndEnabled());  // nothing draws the world HUD over the board
    EXPECT_EQ(TapOnLabel(), nullptr);  // and its hidden buttons take no taps meant for the board

    SendGame(EventName::Event::OnForceClosePachinkoGame);
    Step(0.1f);
    EXPECT_TRUE(cameras->mainCam()->isActiveAndEnabled());
    EXPECT_FALSE(cameras->pachinkoCam()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(HudSeen());

    // Leaving the world mid-game closes the board and brings the HUD back as well.
    SendGame(EventName::Event::OnOpenPachinkoGame);
    Step(0.1f);
    EXPECT_FALSE(HudSeen());
    board.RemovePachinkoGame();
    EXPECT_TRUE(HudSeen());
}

TEST_F(PachinkoWorldHudTest, AWorldCanvasWhoseCameraIsOffTakesNoTaps) {
    ASSERT_EQ(TapOnLabel(), label);
    for (const bool objectOff : {false, true}) {
        platform::Camera* hud = cameras->hudCam();
        if (objectOff) hud->gameObject()->SetActive(false); else hud->enabled(false);
        EXPECT_EQ(TapOnLabel(), nullptr) << (objectOff ? "camera object inactive" : "camera disabled");
        if (objectOff) hud->gameObject()->SetActive(true); else hud->enabled(true);
        EXPECT_EQ(TapOnLabel(), label);
    }
}
