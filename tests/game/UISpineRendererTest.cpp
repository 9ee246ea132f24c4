/*
 * Checks the skeleton renderer of the UI: queued animations and their events, horizontal flips,
 * and skins. The renderer sits on the root and the graphic on a child, so calls go to the renderer
 * and results are read from the graphic or its animation state. Animation tests advance in
 * quarter-second frames.
 */
#include "ui/UISpineRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/skeleton/SkeletonAnimationState.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "support/FreshEngineTest.h"

using platform::SkeletonData;

namespace {

class UISpineRendererTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        auto* root = platform::GameObject::Create("Speaker");
        graphic = platform::GameObject::Create("Skeleton", root->transform())->AddComponent<platform::SkeletonGraphic>();
        render = root->AddComponent<UISpineRenderer>();
        render->SetSkeletonData(&data);
    }
    // Empty when track 0 has no entry or the entry has no animation.
    std::string Current() const {
        const platform::TrackEntry* entry = render->GetAnimationState()->GetCurrent(0);
        return entry && entry->animation ? entry->animation->name : std::string();
    }

    // The action lasts 1 s with the event "talk" at 0.5 s, and the mouth slot has "mouth_closed"
    // as its set-up attachment. As a member, the data outlives the skin pointers compared in the
    // tests.
    SkeletonData data{"Speaker",
                      {{"action", 1.0f, {{"talk", 0.5f}}}, {"idle", 1.2f}},
                      {{"default"}, {"angry"}},
                      {{"mouth", "mouth_closed"}}};
    platform::SkeletonGraphic* graphic = nullptr;
    UISpineRenderer* render = nullptr;
};

}  // namespace

TEST_F(UISpineRendererTest, AQueuedEntryTakesOverWhenTheCurrentOneCompletes) {
    std::vector<std::string> events;
    render->OnEnter([&](const std::string& name) { events.push_back(name); });
    render->PlayAnimation("action", false);
    render->AddAnimation("idle", true);
    // 0.75 s is past the event at 0.5 s but short of the end. The fourth frame completes the
    // action and lets the queued idle in.
    engine->StepFrames(3, 0.25);
    EXPECT_EQ(Current(), "action");
    EXPECT_EQ(events, std::vector<std::string>{"talk"});
    engine->StepFrame(0.25);
    EXPECT_EQ(Current(), "idle");
    render->OnExit();
    render->PlayAnimation("action", false);
    // Again 0.75 s, so "talk" is passed a second time; the list stays at one entry because OnExit
    // dropped the listener.
    engine->StepFrames(3, 0.25);
    EXPECT_EQ(events.size(), 1u);  // let go: no more events
}

TEST_F(UISpineRendererTest, FilpXTurnsWhateverTheFlagAndFlipXOnceFollowsIt) {
    render->FilpX(true);
    EXPECT_FLOAT_EQ(graphic->scaleX(), -1.0f);
    // The same flag turns the graphic back, so FilpX toggles on each call. FlipXOnce sets a side,
    // and repeating it changes nothing.
    render->FilpX(true);
    EXPECT_FLOAT_EQ(graphic->scaleX(), 1.0f);
    render->FlipXOnce(true);
    render->FlipXOnce(true);
    EXPECT_FLOAT_EQ(graphic->scaleX(), -1.0f);
    render->FlipXOnce(false);
    EXPECT_FLOAT_EQ(graphic->scaleX(), 1.0f);
}

TEST_F(UISpineRendererTest, SkinsApplyEveryTimeAndPutTheSlotsBackInTheSetUpPose) {
    render->ChangeAttatchment("mouth", "mouth_open");
    render->SetSkin("angry");
    EXPECT_EQ(graphic->skin(), data.FindSkin("angry"));
    EXPECT_EQ(graphic->GetAttachment("mouth"), "mouth_closed");
    // Opening the mouth again makes the second SetSkin visible: were the call skipped because
    // "angry" is already worn, the mouth would stay open.
    render->ChangeAttatchment("mouth", "mouth_open");
    render->SetSkin("angry");  // no check against the skin already shown
    EXPECT_EQ(graphic->GetAttachment("mouth"), "mouth_closed");
    render->SetSkin("");
    EXPECT_EQ(graphic->skin(), data.FindSkin("angry"));
}
