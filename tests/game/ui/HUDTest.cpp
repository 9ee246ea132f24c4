/*
 * Checks the life of a HUD element: Spawn takes a copy from the HUD pool, enters it with the given
 * parameter and puts it under the holder, and OnExit takes it off the hud's lists and gives it
 * back. A small probe element records each entry and refresh, which shows both that messages reach
 * live elements and that a reused copy is entered again. The scene's templates have to be declared
 * before Build.
 */
#include "ui/hud/HUD.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Event/EventMessage.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Transform.h"
#include "support/HudScene.h"
#include "ui/hud/UIFollower.h"
#include "ui/lobby/UILobbyRunState.h"

namespace {

class Gauge : public UI::HUD {
public:
    Gauge() { hudKind(Kind::ActionGage); }
    void OnEnter(const std::any& param) override {
        // Recorded before the base call. The any_cast throws unless the parameter is exactly an
        // int, so spawns of this type must pass an int.
        entered.push_back(std::any_cast<int>(param));
        HUD::OnEnter(param);
    }
    void OnRefresh() override { ++refreshed; }
    std::vector<int> entered;
    int refreshed = 0;
};

class HUDTest : public testsupport::HudScene {
protected:
    void SetUp() override {
        HudScene::SetUp();
        Template(PoolName::HUD, "Gauge", [](platform::GameObject& r) {
            r.AddComponent<UI::UIFollower>();
            r.AddComponent<Gauge>();
        });
        // Same element without a UIFollower, for the case where following a target is impossible.
        Template(PoolName::HUD, "Bare", [](platform::GameObject& r) { r.AddComponent<Gauge>(); });
        Build();
    }
};

TEST_F(HUDTest, ASpawnedElementIsRegisteredUnderTheHolderUntilItsExitReturnsItUnscaled) {
    Gauge* gauge = UI::HUD::Spawn<Gauge>("Gauge", 7);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->entered, std::vector<int>{7});
    EXPECT_EQ(gauge->transform()->parent(), holder);
    ASSERT_EQ(hud->huds.size(), 1u);
    // The element is listed twice, in the flat list and by kind.
    EXPECT_EQ(hud->hudKinds[0].size(), 1u);

    Tessary::EventMessage msg;
    msg.Msg = "OnChangeLanguage";
    hud->OnEvent(&msg);
    EXPECT_EQ(gauge->refreshed, 1);

    // Scaled on purpose, so that the exit has something to reset before the copy is reused.
    gauge->localScale(platform::Vector3(2, 2, 2));
    gauge->OnExit();
    EXPECT_TRUE(hud->huds.empty());
    EXPECT_FALSE(gauge->gameObject()->activeSelf());
    EXPECT_EQ(gauge->localScale(), platform::Vector3(1, 1, 1));
    // The same copy comes back, entered afresh.
    EXPECT_EQ(UI::HUD::Spawn<Gauge>("Gauge", 8), gauge);
    EXPECT_EQ(gauge->entered, (std::vector<int>{7, 8}));
}

TEST_F(HUDTest, FollowingNeedsAFollowerAndAnUnknownTemplateGivesNone) {
    platform::LogCapture log;
    Gauge* bare = UI::HUD::Spawn<Gauge>("Bare", 1);
    ASSERT_NE(bare, nullptr);
    bare->Activate(platform::Vector3(3, 4, 0));
    EXPECT_EQ(bare->position(), platform::Vector3(3, 4, 0));
    auto* target = platform::GameObject::Create("Target")->transform();
    bare->Activate(target);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "needs a UIFollower"));
    // The refused call must leave the element at the position set by the earlier Activate.
    EXPECT_EQ(bare->position(), platform::Vector3(3, 4, 0));
    EXPECT_EQ(UI::HUD::Spawn<Gauge>("Missing", 1), nullptr);
}

TEST_F(HUDTest, EndingTheLobbyScreenReturnsEveryLiveElementToThePool) {
    UILobbyRunState screen;
    screen.OnEnter();
    std::vector<Gauge*> live;
    for (int i = 0; i < 3; ++i) live.push_back(UI::HUD::Spawn<Gauge>("Gauge", i));
    // One element leaves early, so the screen's exit has to cope with a list that no longer holds
    // all three.
    live[1]->OnExit();
    screen.OnExit();
    EXPECT_TRUE(hud->huds.empty());
    for (Gauge* g : live) EXPECT_FALSE(Pool(PoolName::HUD)->IsSpawned(g));
}

}  // namespace
