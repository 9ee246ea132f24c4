/*
 * Plays a factory's stat changes through the viewer and times the rows. A before and after pair
 * goes in as an event tuple, OnPlay() turns it into _changeInfos, and stepping the engine brings
 * up one row after another, moves them to their places and clears them after a hold. The rows are
 * made from the slot template that the fixture registers before building the scene.
 */
#include "ui/factory/UIFactoryStatChangeViewer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Tessary/Event/EventParam.h"
#include "Tessary/Text/StringEx.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/HudScene.h"
#include "ui/ColorConfig.h"
#include "ui/factory/UISlotFactoryStatChange.h"
#include "ui/text/TMPText.h"

namespace {

using Tuple = Tessary::EventParam<std::string, FactoryStatContainer, FactoryStatContainer>;

class UIFactoryStatChangeViewerTest : public testsupport::HudScene {
protected:
    void SetUp() override {
        HudScene::SetUp();
        Template(PoolName::UISlot, "UISlotFactoryStatChange", [](platform::GameObject& r) {
            auto* label = platform::GameObject::CreateWith<platform::RectTransform>("Text", r.transform());
            label->AddComponent<platform::Label>();
            r.AddComponent<UI::UISlotFactoryStatChange>()->txtChanged = label->AddComponent<UI::TMPText>();
        });
        Build();
        auto* go = platform::GameObject::CreateWith<platform::RectTransform>("Viewer");
        viewer = go->AddComponent<UI::UIFactoryStatChangeViewer>();
        viewer->holder = platform::GameObject::CreateWith<platform::RectTransform>("Rows", go->transform())->transform();
    }
    // Three changes: attack doubled, the produce delay down to 0.9, and a factory that is not automatic after.
    Tuple Change() const {
        FactoryStatContainer before, after;
        before.Set(STAT::FM_DismantleATK, 1);
        after.Set(STAT::FM_DismantleATK, 2);
        before.Set(STAT::FM_ProduceDelay, 1);
        after.Set(STAT::FM_ProduceDelay, 0.9);
        before.Set(STAT::FM_SaleCapacity, 1.000001);  // within the tolerance: no row
        after.Set(STAT::FM_SaleCapacity, 1);
        // Equal on both sides, yet this gives a row: the automatic flag is listed for its value
        // after the change, not for a difference.
        before.Set(STAT::F_Auto, 0);
        after.Set(STAT::F_Auto, 0);
        return Tuple("Factory_1_1_1", before, after);
    }
    UI::UISlotFactoryStatChange* Row(size_t i) const { return viewer->slots.at(i).get(); }
    UI::UIFactoryStatChangeViewer* viewer = nullptr;
};

TEST_F(UIFactoryStatChangeViewerTest, RowsRiseOneAfterAnotherToTheirPlacesAndGoAfterASecondsHold) {
    const Tuple change = Change();
    viewer->OnPlay(&change);
    ASSERT_EQ(viewer->_changeInfos.size(), 3u);

    // Frame by frame (1/100 s): when each row comes, and when the roll ends.
    std::vector<float> appeared;
    float ended = -1.0f;
    const float start = platform::Time::time();
    // The limit of 300 frames, 3 s, stops a roll that never finishes; ended then stays at -1 and
    // the check below fails.
    for (int frame = 0; frame < 300 && ended < 0.0f; ++frame) {
        engine->StepFrame(0.01);
        // Records at most one time per frame, so two rows arriving together would be noted one
        // frame apart.
        if (viewer->slots.size() > appeared.size()) appeared.push_back(platform::Time::time() - start);
        // No slots before the first row does not count as the end, hence the check that one has
        // been seen.
        if (!appeared.empty() && viewer->slots.empty()) ended = platform::Time::time() - start;
        // At 1.7 s the last row, which comes at 1.1 s and rises for 0.5 s, has arrived and the
        // hold is still on. The window is about one frame wide.
        if (appeared.size() == 3 && std::abs(platform::Time::time() - start - 1.7f) < 0.005f) {
            // Every row has risen to its place: (4 - index) x 140.
            EXPECT_NEAR(Row(0)->transform()->localPosition().y, 560.0f, 1e-3f);
            EXPECT_NEAR(Row(1)->transform()->localPosition().y, 420.0f, 1e-3f);
            EXPECT_NEAR(Row(2)->transform()->localPosition().y, 280.0f, 1e-3f);
            EXPECT_EQ(Row(0)->txtChanged->text(), "x" + Tessary::BigNum(2).ToString());
            EXPECT_EQ(Row(1)->txtChanged->text(),
                      ((Tessary::BigNum(1) - Tessary::BigNum(0.9)) * Tessary::BigNum(100)).ToString() + "% " +
                          StringEx::ToLang("Lo_Common_Dec"));
            // The delay went from 1 to 0.9, so the text tells of a 10 % decrease, but a shorter
            // delay is a gain and takes the up colour.
            EXPECT_EQ(Row(1)->txtChanged->color(), ColorConfig::Instance()->valueUpColor);
            EXPECT_EQ(Row(2)->txtChanged->text(), StringEx::ToLang("Lo_Common_Off"));
            EXPECT_EQ(Row(2)->txtChanged->color(), ColorConfig::Instance()->valueDownColor);
        }
    }
    ASSERT_EQ(appeared.size(), 3u);
    // The first row comes after 0.5 s and the others 0.3 s apart. The tolerance grows by 0.01 s
    // per row because each wait can overrun by up to one frame.
    EXPECT_NEAR(appeared[0], 0.5f, 0.015f);
    EXPECT_NEAR(appeared[1], 0.8f, 0.025f);
    EXPECT_NEAR(appeared[2], 1.1f, 0.035f);
    // The last row (index 2) rises in 0.5 s, then the one-second hold.
    EXPECT_NEAR(ended, 2.6f, 0.05f);
    EXPECT_TRUE(viewer->_changeInfos.empty());
}

TEST_F(UIFactoryStatChangeViewerTest, APausedGameHoldsTheRoll) {
    const Tuple change = Change();
    platform::Time::timeScale(0.0f);
    viewer->OnPlay(&change);
    // This would be 5 s of play, longer than the whole roll, yet not even the first row may come.
    engine->StepFrames(100, 0.05);
    EXPECT_TRUE(viewer->slots.empty());
    platform::Time::timeScale(1.0f);
    // 12 x 0.05 = 0.6 s lies between the first row at 0.5 s and the second at 0.8 s, so one slot
    // shows that the paused time was not counted.
    engine->StepFrames(12, 0.05);
    EXPECT_EQ(viewer->slots.size(), 1u);
}

}  // namespace
