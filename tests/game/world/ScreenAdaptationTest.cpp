/*
 * Checks how backgrounds and canvases answer to the screen size, the resolution event and game
 * time. A resolution change travels one path: ResolutionWatcher notices a new size on a frame and
 * broadcasts it, and an enabled listener such as CanvasWorld reacts. The scaling test skips the
 * watcher and sends the event itself, while the scrolling test depends only on scaled time.
 */
#include <gtest/gtest.h>

#include "Tessary/Event/EventName.h"
#include "core/broadcast/Broadcaster.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshEngineTest.h"
#include "world/CanvasWorld.h"
#include "world/RawImageParallax.h"
#include "world/ResolutionWatcher.h"
#include "world/ScaleWithResolution.h"
#include "world/SpriteParallax.h"

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;
using RaroroduVodize::Broadcaster;

namespace {

class ScreenAdaptationTest : public testsupport::FreshEngineTest {
protected:
    void TearDown() override {
        // The tests change the global screen size, so it goes back to the portrait size that the
        // scaling test counts on.
        platform::Screen::SetSize(1080, 1920);
        FreshEngineTest::TearDown();
    }
};

}  // namespace

TEST_F(ScreenAdaptationTest, ScalesOnAPortraitScreen) {
    auto* scale = Place<ScaleWithResolution>("Background");
    scale->ScaleByHeight();
    // The height is fixed at 46 and the width follows the screen: 46 x 1080 / 1920 = 25.875.
    EXPECT_NEAR(scale->transform()->localScale().x, 25.875f, 1e-4f);
    EXPECT_FLOAT_EQ(scale->transform()->localScale().y, 46.0f);
    Broadcaster<>::SendEvent(EventName::OnResolutionChangeStart);  // by width
    EXPECT_FLOAT_EQ(scale->transform()->localScale().x, 23.0f);
    // Now the width is fixed at 23 and the height follows: 23 x 1920 / 1080 = 40.8889.
    EXPECT_NEAR(scale->transform()->localScale().y, 40.8889f, 1e-3f);
    EXPECT_FLOAT_EQ(scale->transform()->localScale().z, 0.0f);
}

TEST_F(ScreenAdaptationTest, BackgroundsScrollOnGameTimeTheImageBackTheSpriteOn) {
    auto* image = GameObject::CreateWith<platform::RectTransform>("Sky")->AddComponent<platform::RawImage>();
    auto* raw = image->gameObject()->AddComponent<RawImageParallax>();
    raw->rawImage(image);
    GameObject* go = GameObject::Create("Clouds");
    auto* renderer = go->AddComponent<platform::SpriteRenderer>();
    // The component is added and filled in while the object is inactive, so that activation finds
    // the layer, order and speed already set.
    go->SetActive(false);
    auto* sprite = go->AddComponent<SpriteParallax>();
    sprite->sortingLayer("Background");
    sprite->orderInLayer(-5);
    sprite->speed({0.1f, 0.2f});
    go->SetActive(true);
    EXPECT_EQ(renderer->sortingLayerName(), "Background");
    EXPECT_EQ(renderer->sortingOrder(), -5);

    Seconds(1.0);
    // No speed was set on the image, so this is its default: 0.1 a second, against the direction
    // of the sprite's offset.
    EXPECT_NEAR(image->uvRect().x, -0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(image->uvRect().width, 1.0f);
    const Vector2 offset = renderer->material().GetTextureOffset(platform::Material::PropertyToID("_MainTex"));
    EXPECT_NEAR(offset.x, 0.1f, 1e-5f);
    EXPECT_NEAR(offset.y, 0.2f, 1e-5f);
    // At a scale of 0 the frames still run but add no game time, so the image must stay at -0.1.
    platform::Time::timeScale(0.0f);
    Seconds(1.0);
    EXPECT_NEAR(image->uvRect().x, -0.1f, 1e-5f);
    platform::Time::timeScale(1.0f);
}

TEST_F(ScreenAdaptationTest, AWorldCanvasGoesBackToWorldSpaceAfterAResolutionChange) {
    GameObject* go = GameObject::CreateWith<platform::RectTransform>("WorldCanvas");
    auto* canvas = go->AddComponent<platform::Canvas>();
    canvas->renderMode(platform::Canvas::RenderMode::WorldSpace);
    auto* world = go->AddComponent<CanvasWorld>();
    // Starts away from the origin, so that the position check after the change can show the canvas
    // was moved to 0.
    go->transform()->position({4, 4, 0});
    Place<ResolutionWatcher>("ResolutionWatcher");
    engine->StepFrame(0.1);  // the same size: nothing

    platform::Screen::SetSize(1080, 2340);
    engine->StepFrame(0.1);  // the watcher sees it and broadcasts
    EXPECT_EQ(canvas->renderMode(), platform::Canvas::RenderMode::ScreenSpaceCamera);
    // The way back is delayed: one frame after the change the canvas is still in camera space, and
    // 0.25 seconds later it must have returned.
    Seconds(0.25);
    EXPECT_EQ(canvas->renderMode(), platform::Canvas::RenderMode::WorldSpace);
    EXPECT_EQ(go->transform()->position(), Vector3(0, 0, 0));

    world->enabled(false);  // not listening any more
    platform::Screen::SetSize(1080, 1920);
    // One frame after the first change the canvas was in camera space, so the same wait would show
    // a reaction if the disabled component still listened.
    engine->StepFrame(0.1);
    EXPECT_EQ(canvas->renderMode(), platform::Canvas::RenderMode::WorldSpace);
}
