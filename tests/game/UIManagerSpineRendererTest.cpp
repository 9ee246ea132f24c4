/*
 * Checks the cycle of a manager's portrait: the action plays, the idle follows, and a timer taken
 * from the define table brings the action back until OnExit. The portrait drives a UISpineRenderer
 * on the same object, and the tests read the outcome from that renderer's animation track.
 */
#include "ui/UIManagerSpineRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Resources.h"
#include "platform/skeleton/SkeletonAnimationState.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/generated/TableDefine.h"
#include "ui/UISpineRenderer.h"

namespace {

// Managers_1's portrait skeleton with a 2 s action, and an action term of 3 s.
class UIManagerSpineRendererTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the resources and objects below belong to the engine
        // it prepares.
        FreshEngineTest::SetUp();
        sheets.Use<Tessary::Table::TableDefine>(
            "Define", "DB_FIELD_NAMES,value,valueStr\nDB_FIELD_TYPES,float,string\nMANAGERINFO_ACTION_TERM,3,\n");
        platform::Resources::Add<platform::SkeletonData>(
            "Spine/Managers/Managers_1",
            std::make_unique<platform::SkeletonData>(
                "Managers_1", std::vector<platform::SkeletonData::Animation>{{"action", 2.0f}, {"idle", 1.2f}}));
        auto* root = platform::GameObject::Create("Portrait");
        platform::GameObject::Create("Skeleton", root->transform())->AddComponent<platform::SkeletonGraphic>();
        render = root->AddComponent<UISpineRenderer>();
        portrait = root->AddComponent<UIManagerSpineRenderer>();
    }
    // Name of the animation on track 0, or an empty text when nothing plays there.
    std::string Current() const {
        const platform::TrackEntry* entry = render->GetAnimationState()->GetCurrent(0);
        return entry && entry->animation ? entry->animation->name : std::string();
    }

    testsupport::SheetTables sheets;
    UISpineRenderer* render = nullptr;
    UIManagerSpineRenderer* portrait = nullptr;
};

}  // namespace

TEST_F(UIManagerSpineRendererTest, TheActionComesBackEveryThreeSecondsCuttingTheIdleShort) {
    // OnEnter receives the skeleton's name and OnRefresh follows it; the action is expected at
    // once, before any frame.
    portrait->OnEnter("Managers_1");
    portrait->OnRefresh();
    ASSERT_NE(render->GetAnimationState(), nullptr);
    EXPECT_EQ(Current(), "action");
    engine->StepFrames(9, 0.25);  // 2.25 s: the action is over, the idle loops
    EXPECT_EQ(Current(), "idle");
    engine->StepFrames(2, 0.25);  // 2.75 s
    EXPECT_EQ(Current(), "idle");
    // The idle began at 2 s and is 1 s into its 1.2 s loop, so the timer interrupts it.
    engine->StepFrame(0.25);  // (3 + 2) x 0.6 = 3 s: the action again
    EXPECT_EQ(Current(), "action");
    portrait->OnExit();
    // Six seconds are two full terms: a loop still alive would be starting the action again just
    // now, so seeing the idle proves it stopped.
    engine->StepFrames(24, 0.25);
    EXPECT_EQ(Current(), "idle");  // no loop any more
}
