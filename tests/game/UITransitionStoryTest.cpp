/*
 * Plays one story transition from start to end and checks what the cover shows, when its callback
 * fires and how it goes away. The fixture builds a cover whose animator takes half a second to
 * close and half a second to open, with an icon, a character and a text below it. The test fills
 * these through chained setters, starts it with Play and then steps frames, reading the animator's
 * state at the end.
 */
#include "ui/UITransitionStory.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/SkeletonManifest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/FreshEngineTest.h"

namespace {

class UITransitionStoryTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // Loaded resources are dropped before the cover is built and again after the engine has
        // gone down, so no test works with a skeleton that another one loaded.
        platform::Resources::Reset();
        auto* cover = platform::GameObject::Create("TransitionStory");
        animator = cover->AddComponent<platform::Animator>();
        animator->runtimeAnimatorController(UITransition::MakeController(0.5f, 0.5f));
        story = cover->AddComponent<UITransitionStory>();
        story->anim = animator;
        story->icon = Child("Icon")->AddComponent<platform::Image>();
        story->graphic = Child("Character")->AddComponent<platform::SkeletonGraphic>();
        story->txtDesc = Child("Desc")->AddComponent<platform::Label>();
        cover->SetActive(false);
    }
    void TearDown() override {
        FreshEngineTest::TearDown();
        platform::Resources::Reset();
    }
    platform::GameObject* Child(const char* name) {
        auto* child = platform::GameObject::Create(name);
        // Children hang under the story's transform, so this may be called only after the story
        // component has been added.
        child->transform()->SetParent(story->transform(), false);
        return child;
    }
    bool Playing(const char* state) const {
        return animator->GetCurrentAnimatorStateInfo(0).shortNameHash == platform::Animator::StringToHash(state);
    }

    platform::Animator* animator = nullptr;
    UITransitionStory* story = nullptr;
};

TEST_F(UITransitionStoryTest, TheStoryShowsItsPictureCharacterAndTextAndOpensRightAfterItsCallback) {
    platform::SkeletonData* boss = platform::SkeletonManifest::LoadSkeleton("Spine/Story/Char_Boss");
    ASSERT_NE(boss, nullptr);
    int called = 0;
    float calledAt = -1.0f;
    // Texture and sprite are locals and the story is given the sprite's address, so both must
    // outlive the frames stepped below.
    platform::Texture2D texture("Story", 64, 64);
    const platform::Sprite picture("Story_Boss", &texture, platform::Rect(0, 0, 64, 64), {0.5f, 0.5f}, 100.0f);
    story->SetIcon(&picture)
        ->SetSpine(boss, "idle")
        ->SetText("The boss is waiting.")
        ->SetFadeOut(0.5f,
                     [&] {
                         ++called;
                         calledAt = platform::Time::time();
                     })
        ->Play();

    const platform::TrackEntry* idle = story->graphic->AnimationState()->GetCurrent(0);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->animation->name, "idle");
    EXPECT_TRUE(idle->loop);
    EXPECT_EQ(story->txtDesc->text(), "The boss is waiting.");
    EXPECT_EQ(story->icon->sprite(), &picture);
    EXPECT_TRUE(story->gameObject()->activeSelf());

    // Closed after 0.5 s, the callback half a second later, then it opens at once and goes away when open.
    engine->StepFrames(100, 0.02);
    EXPECT_EQ(called, 1);
    // The 0.5 s of closing plus the 0.5 s delay give 1.0 s. The tolerance is one frame of 0.02 s
    // and a little for float rounding.
    EXPECT_NEAR(calledAt, 1.0f, 0.02f + 1e-4f);
    EXPECT_FALSE(story->gameObject()->activeSelf());
    EXPECT_TRUE(Playing(UITransition::FADE_IN));

    // A new skeleton starts from nothing: the old one's animations are gone with it.
    const platform::SkeletonData other("Other", {{"wave", 1.0f}});
    story->SetSpine(&other, "wave");
    EXPECT_EQ(story->graphic->AnimationState()->GetCurrent(0)->animation->name, "wave");
    // The addresses are compared, so the state must have been built on the new skeleton itself and
    // not on a lookalike.
    EXPECT_EQ(&story->graphic->AnimationState()->data(), &other);
}

}  // namespace
