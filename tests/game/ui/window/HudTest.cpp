/*
 * Checks how a Hud gathers the elements under its panel and how it hides and restores the panel's
 * children. Hides nest like a stack: HideAll saves which children are active and then shows just
 * the named ones, and PopHide brings back the latest saved set.
 */
#include <gtest/gtest.h>

#include <string>

#include "WindowFixture.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Transform.h"
#include "ui/window/Hud.h"

namespace {

using namespace windowtest;

class HudTest : public WindowTest {
protected:
    // A "Hud" canvas whose panel holds A (active), B (active) and C (inactive); B and C are elements, and another
    // element named B sits inside A, before the panel's B in hierarchy order.
    UI::Hud* MakeHud() {
        platform::GameObject* object = platform::GameObject::CreateWith<platform::RectTransform>("Hud");
        object->AddComponent<platform::Canvas>();
        object->AddComponent<platform::CanvasGroup>();
        platform::GameObject* panel = platform::GameObject::CreateWith<platform::RectTransform>("Panel", object->transform());
        const auto child = [panel](const char* name, bool active) {
            platform::GameObject* c = platform::GameObject::CreateWith<platform::RectTransform>(name, panel->transform());
            c->SetActive(active);
            return c;
        };
        platform::GameObject* a = child("A", true);
        child("B", true)->AddComponent<UI::HudBase>();
        child("C", false)->AddComponent<UI::HudBase>();
        platform::GameObject::CreateWith<platform::RectTransform>("B", a->transform())->AddComponent<UI::HudBase>();
        // Added last, so that the panel and its elements exist by the time the Hud collects them.
        return object->AddComponent<UI::Hud>();
    }

    bool Active(UI::Hud* hud, const char* name) {
        // A plain name finds the panel's own child, so "B" is not the one inside A. activeSelf
        // reads the object's own flag, whatever its parents are.
        return hud->panelTm()->Find(name)->gameObject()->activeSelf();
    }
};

TEST_F(HudTest, ItCollectsItsElementsByNameKeepingTheFirstOfAName) {
    platform::LogCapture log;
    UI::Hud* hud = MakeHud();
    EXPECT_EQ(UI::Hud::In(), hud);
    EXPECT_TRUE(log.Contains("[HUD] Found Element - B"));
    EXPECT_TRUE(log.Contains("[HUD] Found Element - C"));  // inactive ones too
    // Three elements share two names. A/B is met first, so the panel's own B is the duplicate
    // behind the single warning.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
    EXPECT_EQ(hud->GetUI("B"), hud->panelTm()->Find("A/B")->gameObject());  // the first in hierarchy order
    EXPECT_EQ(hud->GetUI<UI::HudBase>("C")->hud(), hud);
    EXPECT_EQ(hud->GetUI("Missing"), nullptr);
}

TEST_F(HudTest, HidingPushesASnapshotThatPoppingRestores) {
    UI::Hud* hud = MakeHud();
    hud->PopHide();  // nothing to restore
    EXPECT_TRUE(Active(hud, "A"));
    EXPECT_FALSE(Active(hud, "C"));

    hud->HideAll({"A"});
    EXPECT_TRUE(Active(hud, "A"));
    EXPECT_FALSE(Active(hud, "B"));
    hud->HideAll({"C"});  // nested: shows the hidden C
    EXPECT_TRUE(Active(hud, "C"));
    EXPECT_FALSE(Active(hud, "A"));

    // The second snapshot was A on, B off, C off, and this pop returns to it. The next pop returns
    // to the first one: A and B on, C off.
    hud->PopHide();
    EXPECT_TRUE(Active(hud, "A"));
    EXPECT_FALSE(Active(hud, "B"));
    hud->PopHide();
    EXPECT_TRUE(Active(hud, "A"));
    EXPECT_TRUE(Active(hud, "B"));
    EXPECT_FALSE(Active(hud, "C"));
    // Also shows that the early PopHide on an empty stack did not upset the depth.
    EXPECT_EQ(hud->hideDepth(), 0u);

    hud->FadeAll(true);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(hud->canvasGroup->alpha(), 0.0f);
    hud->TurnOff(true);
    EXPECT_FALSE(hud->gameObject()->activeSelf());
}

}  // namespace
