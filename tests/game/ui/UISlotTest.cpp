/*
 * Checks that a slot row is taken from its pool by class name, placed under a holder and returned
 * on exit.
 */
#include "ui/widget/UISlot.h"

#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "platform/engine/Transform.h"
#include "support/HudScene.h"

namespace {

// Adds nothing of its own; its class name must match the template registered in SetUp.
class UISlotRow : public UI::UISlot {};

class UISlotTest : public testsupport::HudScene {
protected:
    void SetUp() override {
        HudScene::SetUp();
        Template(PoolName::UISlot, "UISlotRow", [](platform::GameObject& r) { r.AddComponent<UISlotRow>(); });
        Build();
    }
};

TEST_F(UISlotTest, RowsComeByTheirClassNameUnderTheHolderAndGoBackOnExit) {
    auto* list = platform::GameObject::Create("List")->transform();
    // An offset holder shows that the row is placed relative to it: a local position of zero.
    list->position({5, 5, 0});
    UISlotRow* row = UI::UISlot::Generate<UISlotRow>(list);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->transform()->parent(), list);
    EXPECT_EQ(row->transform()->localPosition(), platform::Vector3(0, 0, 0));
    row->OnExit();
    EXPECT_FALSE(Pool(PoolName::UISlot)->IsSpawned(row));

    platform::LogCapture log;
    EXPECT_EQ(UI::UISlot::Generate<UISlotRow>("UISlotMissing", list), nullptr);
    EXPECT_TRUE(log.Contains("UISlotMissing"));
}

}  // namespace
