// The two frame animators differ only in what a disable does to the frame they reached.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/LogCapture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "support/FreshEngineTest.h"
#include "ui/SpriteRendererAnimator.h"
#include "ui/UIImageAnimator.h"

namespace {

class FrameAnimatorTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        for (const char* name : {"f0", "f1", "f2", "f3", "f4"}) {
            frames.push_back(std::make_unique<platform::Sprite>(name, nullptr, platform::Rect(0, 0, 10, 10)));
            sprites.push_back(frames.back().get());
        }
    }
    // Builds the animator on an inactive object so its frames are set before it wakes, then shows it.
    template <class Animator, class Shown>
    Animator* Make(Shown*& shown, std::vector<const platform::Sprite*> list) {
        auto* object = platform::GameObject::Create("Anim");
        object->SetActive(false);
        shown = object->AddComponent<Shown>();
        auto* animator = object->AddComponent<Animator>();
        animator->duration = 0.25f;
        animator->sprites = std::move(list);
        object->SetActive(true);
        return animator;
    }
    std::vector<std::unique_ptr<platform::Sprite>> frames;
    std::vector<const platform::Sprite*> sprites;
};

}  // namespace

TEST_F(FrameAnimatorTest, TheUiAnimatorStartsOverWhileTheSpriteOneResumes) {
    platform::Image* image = nullptr;
    auto* ui = Make<UIImageAnimator>(image, sprites);
    platform::SpriteRenderer* renderer = nullptr;
    auto* world = Make<SpriteRendererAnimator>(renderer, sprites);
    engine->StepFrames(3, 0.25);  // both show frame 3
    EXPECT_EQ(image->sprite(), sprites[3]);
    EXPECT_EQ(renderer->sprite(), sprites[3]);
    ui->gameObject()->SetActive(false);
    world->gameObject()->SetActive(false);
    engine->StepFrames(2, 0.25);
    ui->gameObject()->SetActive(true);
    world->gameObject()->SetActive(true);
    EXPECT_EQ(image->sprite(), sprites[0]);
    EXPECT_EQ(renderer->sprite(), sprites[4]);
    engine->StepFrame(0.25);
    EXPECT_EQ(image->sprite(), sprites[1]);
    EXPECT_EQ(renderer->sprite(), sprites[0]);  // round to the first again
}

TEST_F(FrameAnimatorTest, WithoutSpritesItSaysSoOnceAndStaysStill) {
    platform::LogCapture logs;
    platform::Image* image = nullptr;
    auto* ui = Make<UIImageAnimator>(image, {});
    ui->gameObject()->SetActive(false);
    ui->gameObject()->SetActive(true);
    engine->StepFrames(4, 0.25);
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_EQ(logs.Count(platform::LogLevel::Warning), 1u);
}
