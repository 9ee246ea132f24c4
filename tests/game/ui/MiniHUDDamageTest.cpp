/*
 * Follows one damage number from Generate to the moment it returns itself to the pool, then reuses
 * the same copy and restarts it midway. Time is stepped in quarter seconds, which makes each
 * deadline easy to count. The template is wired by hand, with the label on a child that moves
 * while the root stays at the hit.
 */
#include "ui/hud/MiniHUDDamage.h"

#include <gtest/gtest.h>

#include "core/Rands.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "support/HudScene.h"

namespace {

class MiniHUDDamageTest : public testsupport::HudScene {
protected:
    void SetUp() override {
        HudScene::SetUp();
        // A fixed seed makes anything drawn from Rands repeat from run to run.
        Rands::SetSeed(7);
        Template(PoolName::HUD, UI::MiniHUDDamage::TEMPLATE, [](platform::GameObject& r) {
            auto* moving = platform::GameObject::Create("Holder", r.transform());
            auto* label = moving->AddComponent<platform::Label>();
            auto* damage = r.AddComponent<UI::MiniHUDDamage>();
            damage->holder = moving->transform();
            damage->txtDmg = label;
        });
        Build();
    }
};

TEST_F(MiniHUDDamageTest, ANumberJumpsFromTheHitAndEndsItselfAFullAnimTimeAfterItsLastStart) {
    UI::MiniHUDDamage* damage = UI::MiniHUDDamage::Generate({2, 3, 0}, "120", UI::MiniHUDDamage::YELLOW);
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->transform()->parent(), holder);
    EXPECT_EQ(damage->position(), platform::Vector3(2, 3, 0));
    EXPECT_EQ(damage->txtDmg->text(), "120");
    EXPECT_EQ(hud->huds.size(), 1u);
    engine->StepFrames(2, 0.25);
    EXPECT_NE(damage->holder->localPosition(), platform::Vector3(0, 0, 0));  // on its way

    // Together with the two steps before, 1.25 seconds have passed, beyond the one-second life.
    engine->StepFrames(3, 0.25);
    EXPECT_FALSE(damage->gameObject()->activeSelf());
    EXPECT_TRUE(hud->huds.empty());

    // The pooled copy again: its new start moves the end a whole second on.
    UI::MiniHUDDamage* again = UI::MiniHUDDamage::Generate({0, 0, 0}, "7", platform::Color::white());
    ASSERT_EQ(again, damage);
    // The first flight moved the holder, so reuse has to put it back at the origin.
    EXPECT_EQ(again->holder->localPosition(), platform::Vector3(0, 0, 0));
    engine->StepFrames(2, 0.25);
    // Restarted after 0.5 seconds. The three steps that follow end 1.25 seconds after the first
    // start but only 0.75 after this one, so the number must still be there; two more make 1.25
    // and end it.
    again->Activate(platform::Vector3(1, 1, 0));
    again->ShowDamage("8");
    engine->StepFrames(3, 0.25);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    engine->StepFrames(2, 0.25);
    EXPECT_FALSE(again->gameObject()->activeSelf());
}

}  // namespace
