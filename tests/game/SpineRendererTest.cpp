/*
 * Exercises the sprite renderer of a probe unit on a loaded skeleton: skins, animation playback,
 * fades, outline and fill looks, flipping and bone lookup. The fixture calls SetSkeletonData() and
 * then OnEnter() with a callback that gathers animation events. Tests move time on with Seconds()
 * and compare the events, the completion count and the state of the skeleton. OnEnter() and
 * OnExit() bound one use of the renderer, and what is remembered or registered does not carry over
 * from one use to the next.
 */
#include "world/SpineRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/LogCapture.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonAnimationState.h"
#include "platform/skeleton/SkeletonManifest.h"
#include "support/FreshEngineTest.h"
#include "support/SpineUnits.h"

namespace {

class SpineRendererTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        unit = testsupport::MakeSpineUnit("Manager");
        render = unit->GetComponentInChildren<SpineRenderer>();
        render->SetSkeletonData(platform::SkeletonManifest::LoadSkeleton("Spine/Managers/Managers_1"));
        render->OnEnter([this](const std::string& e) { events.push_back(e); });
    }
    platform::SkeletonAnimation& Skeleton() { return *render->GetSkeletonAnimation(); }

    testsupport::ProbeSpineUnit* unit = nullptr;
    SpineRenderer* render = nullptr;
    std::vector<std::string> events;
    int completions = 0;
};

}  // namespace

TEST_F(SpineRendererTest, ASkinIsAppliedOnceUntilTheNextUserAndAMissingOneIsLogged) {
    render->SetSkin("burning", true);
    EXPECT_EQ(Skeleton().skin()->name, "burning");
    render->_SetSkin("default", true);  // behind the remembered name's back
    render->SetSkin("burning", true);
    // SetSkin() compares with the name it remembers, still "burning", and skips the work, so the
    // skin set directly stays.
    EXPECT_EQ(Skeleton().skin()->name, "default");
    // Entering again forgets the remembered name, so the same request is applied this time.
    render->OnEnter(nullptr);
    render->SetSkin("burning", true);
    EXPECT_EQ(Skeleton().skin()->name, "burning");

    platform::LogCapture log;
    // A missing skin leaves both the shown skin and the remembered name as they were.
    render->SetSkin("gold", true);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "스킨을 못찾음 스킨이름 확인할것! gold"));
    EXPECT_EQ(Skeleton().skin()->name, "burning");
    render->SetSkin("", true);
    EXPECT_EQ(render->curSkinName(), "burning");
}

TEST_F(SpineRendererTest, EveryPlayReplacesTheCompletionCallbackWhichRunsAtEachLoopsEnd) {
    render->PlayAnimation("idle", true, [this] { ++completions; }, 1.0f);
    Seconds(3.75);  // idle loops every 1.2 s
    // 3.75 / 1.2 = 3.125, so three loops have ended.
    EXPECT_EQ(completions, 3);
    // Passing no callback also removes the earlier one, so the count stays at three.
    render->PlayAnimation("attack", false);
    Seconds(2);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"sf_attack", "action_attack_01"}));
}

TEST_F(SpineRendererTest, TimedPlayScalesTheAnimationToTheDuration) {
    render->PlayAnimationIntime("attack", 2.0f, [this] { ++completions; });
    // attack lasts 0.8 s at normal speed, and 0.8 / 2.0 = 0.4.
    EXPECT_FLOAT_EQ(render->GetAnimationState()->timeScale(), 0.4f);
    Seconds(1.75);
    EXPECT_EQ(completions, 0);
    Seconds(0.25);
    EXPECT_EQ(completions, 1);
}

TEST_F(SpineRendererTest, LeavingCompletesARunningFadeAndDropsTheCallbacks) {
    render->Fade(0.0f, 1.0f, [this] { ++completions; }, 0.5f);
    Seconds(0.75);
    render->PlayAnimation("attack", false, [this] { events.push_back("done"); }, 1.0f);
    // The fade is still running here; leaving jumps it to its end value of 0 and runs its callback
    // once.
    render->OnExit();
    EXPECT_FLOAT_EQ(Skeleton().color().a, 0.0f);
    EXPECT_EQ(completions, 1);
    Seconds(2);
    // Neither the animation's events nor its "done" callback arrive after leaving.
    EXPECT_TRUE(events.empty());
    render->Activate();
    EXPECT_FLOAT_EQ(Skeleton().color().a, 1.0f);
}

TEST_F(SpineRendererTest, LooksFlipsAttachmentsAndBones) {
    render->SetOutlineFill(true, platform::Color(0, 1, 0, 1), 8.0f, platform::Color::white(), 0.5f);
    EXPECT_EQ(Skeleton().material().shader(), SpineRenderer::SHADER_FILL_OUTLINE);
    EXPECT_FLOAT_EQ(Skeleton().material().GetFloat(SpineRenderer::outlineWithProperty), 8.0f);
    EXPECT_FLOAT_EQ(Skeleton().material().GetFloat(SpineRenderer::fillPhaseProperty), 0.5f);
    render->SetOutlineFill(false, platform::Color(0, 1, 0, 1), 8.0f, platform::Color::white(), 0.5f);
    EXPECT_EQ(Skeleton().material().shader(), SpineRenderer::SHADER_FILL);
    // Switching the outline off also clears the fill phase, although 0.5 is passed again.
    EXPECT_FLOAT_EQ(Skeleton().material().GetFloat(SpineRenderer::fillPhaseProperty), 0.0f);

    render->SetFlipX(true);
    // SetFlipX() sets a state, so repeating it does not turn the unit back; Flip() below does
    // toggle.
    render->SetFlipX(true);
    EXPECT_FLOAT_EQ(Skeleton().scaleX(), -1.0f);
    render->Flip();
    EXPECT_FLOAT_EQ(Skeleton().scaleX(), 1.0f);

    platform::LogCapture log;
    EXPECT_EQ(render->GetBoneWorldPosition("tail"), platform::Vector3(0, 0, 0));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "tail"));
    // An unknown animation has a time of zero.
    EXPECT_FLOAT_EQ(render->GetAnimationTime("missing"), 0.0f);
}
