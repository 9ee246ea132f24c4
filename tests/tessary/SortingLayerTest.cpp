/*
 * Checks how sorting orders add up through nested objects and how touches zoom and pan a
 * transform. The sorting test builds a chain of three objects and reads the results from the
 * platform's canvas and sprite renderer. The touch test feeds finger events and steps the engine
 * by one frame of fixed length, so the expected movement can be worked out exactly. The list of
 * sorting layers is global, so the fixture sets it up and puts it back.
 */
#include <gtest/gtest.h>

#include "Tessary/UI/SortingLayerCanvas.h"
#include "Tessary/UI/SortingLayerRenderer.h"
#include "Tessary/UI/TouchCameraControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "support/FreshEngineTest.h"

namespace {

class SortingLayerTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // The position in this list is the order that stepping to the next layer follows.
        platform::SortingLayer::SetLayers({"Default", "UI_0", "UI_1", "UI_2"});
    }
    void TearDown() override {
        platform::SortingLayer::SetLayers({"Default"});
        FreshEngineTest::TearDown();
    }
    // Creates an object below the given parent, or at the top level when the parent is null.
    static platform::GameObject* Under(const char* name, platform::GameObject* parent) {
        auto* object = platform::GameObject::Create(name);
        if (parent != nullptr) object->transform()->SetParent(parent->transform(), false);
        return object;
    }
};

TEST_F(SortingLayerTest, OrdersAddUpAlongTheChainAndTheCanvasSortsOnItsOwn) {
    auto* top = Under("Top", nullptr);
    auto* middle = Under("Middle", top);
    auto* inner = Under("Inner", middle);
    auto* a = top->AddComponent<SortingLayerCanvas>();
    a->OnValidate();
    auto* b = middle->AddComponent<SortingLayerCanvas>();
    b->OnValidate();
    inner->AddComponent<platform::SpriteRenderer>();
    auto* c = inner->AddComponent<SortingLayerRenderer>();
    a->SetSortingVal("UI_1", 10);
    b->SetSortingVal("UI_1", 5);
    c->SetMandatory();
    c->SetSortingVal("UI_2", 2);
    // The orders of the whole chain are added: 10 + 5 + 2 = 17, of which the parents give 15. The
    // layer name is not inherited: the sprite shows its own UI_2 although both parents use UI_1.
    EXPECT_EQ(c->sortingOrder(), 17);
    EXPECT_EQ(c->sortingParentOrder(), 15);
    EXPECT_EQ(inner->GetComponent<platform::SpriteRenderer>()->sortingOrder(), 17);
    EXPECT_EQ(inner->GetComponent<platform::SpriteRenderer>()->sortingLayerName(), "UI_2");
    EXPECT_EQ(middle->GetComponent<platform::Canvas>()->sortingOrder(), 15);
    EXPECT_TRUE(middle->GetComponent<platform::Canvas>()->overrideSorting());

    EXPECT_EQ(SortingLayerBase::GetSortingLayerName("UI_2", 1), "UI_2");  // the last layer stays
    EXPECT_EQ(SortingLayerBase::GetSortingLayerName("UI_0", 2), "UI_2");
    // An unknown name falls back to Default, and the step of 1 is not applied to it, or the answer
    // would be UI_0.
    EXPECT_EQ(SortingLayerBase::GetSortingLayerName("Nowhere", 1), "Default");
    EXPECT_EQ(a->GetNextSortingLayerName(), "UI_2");
}

TEST_F(SortingLayerTest, TwoFingersSpreadingZoomAndOneFingerPans) {
    auto* holder = Under("Control", nullptr);
    auto* moved = Under("Map", nullptr);
    auto* control = holder->AddComponent<TouchCameraControl>();
    control->rect = moved->transform();
    const double frame = 1.0 / 60.0;
    using Finger = platform::Input::FingerEvent;
    platform::Input::FeedTouch(0, Finger::Down, {100, 100});
    platform::Input::FeedTouch(1, Finger::Down, {200, 100});
    // A frame with both fingers resting sets the starting distance of 100 pixels; the spread is
    // measured against it.
    engine->StepFrame(frame);
    platform::Input::FeedTouch(0, Finger::Move, {70, 100});
    platform::Input::FeedTouch(1, Finger::Move, {230, 100});  // 60 pixels further apart
    engine->StepFrame(frame);
    // The distance grows from 100 to 230 - 70 = 160 pixels, and this one frame adds 10/60, about
    // 0.167, to the scale.
    EXPECT_NEAR(moved->transform()->localScale().x, 1.0f + 10.0f / 60.0f, 1e-3f);
    platform::Input::FeedTouch(1, Finger::Up, {230, 100});
    // Lets the control see a frame with one finger left before that finger moves, so the pan
    // starts from x = 70.
    engine->StepFrame(frame);

    moved->transform()->localScale(platform::Vector3(1, 1, 1));
    platform::Input::FeedTouch(0, Finger::Move, {90, 100});  // 20 pixels right: the goal is 60 along
    engine->StepFrame(frame);
    // One frame covers 15/60 of the way to the goal of 60, so the map stands at 15 and not yet at
    // 60.
    EXPECT_NEAR(moved->transform()->localPosition().x, 60.0f * 15.0f / 60.0f, 1e-3f);
}

}  // namespace
