#include "world/GreenLight.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenRegistry.h"
#include "support/FreshEngineTest.h"

namespace {

class GreenLightTest : public testsupport::FreshEngineTest {};

}  // namespace

TEST_F(GreenLightTest, ItBlinksWhileEnabledAndStopsOnceDisabled) {
    platform::GameObject* object = platform::GameObject::Create("Light");
    auto* sprite = object->AddComponent<platform::SpriteRenderer>();
    auto* light = object->AddComponent<GreenLight>();
    light->endValue(0.2f);
    light->enabled(false);
    light->enabled(true);  // the fade starts with the enable, the template's values in place
    engine->StepFrames(2, 0.1);  // on the way down (0.5 s a way)
    EXPECT_GT(sprite->color().a, 0.2f);
    EXPECT_LT(sprite->color().a, 1.0f);
    engine->StepFrames(3, 0.1);
    EXPECT_NEAR(sprite->color().a, 0.2f, 1e-4f);
    engine->StepFrames(3, 0.1);  // and back up
    EXPECT_GT(sprite->color().a, 0.2f);

    object->SetActive(false);
    EXPECT_FALSE(platform::TweenRegistry::IsTweening(static_cast<const platform::Object*>(sprite)));
}
