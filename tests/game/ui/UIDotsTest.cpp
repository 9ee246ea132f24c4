/*
 * Checks the loading dots, which step once per term through one, two, three and no dots.
 */
#include "ui/widget/UIDots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshEngineTest.h"
#include "ui/text/TMPText.h"

namespace {

class UIDotsTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        go = platform::GameObject::CreateWith<platform::RectTransform>("Loading");
        go->AddComponent<platform::Label>();
        text = go->AddComponent<UI::TMPText>();
        // Switched off before the dots are added, so that txtDots and term are set before the
        // component first runs; the cycle then begins at SetActive(true) in the test.
        go->SetActive(false);
        dots = go->AddComponent<UI::UIDots>();
        dots->txtDots = text;
        dots->term = 0.25f;  // a term whole frames add up to exactly
    }
    // The text after each of n terms (two frames each).
    std::vector<std::string> Terms(int n) {
        std::vector<std::string> seen;
        for (int i = 0; i < n; ++i) {
            engine->StepFrames(2, 0.125);
            seen.push_back(text->text());
        }
        return seen;
    }
    platform::GameObject* go = nullptr;
    UI::TMPText* text = nullptr;
    UI::UIDots* dots = nullptr;
};

TEST_F(UIDotsTest, DotsCycleOnGameTimeAndStartAgainFromEmptyWhenReEnabled) {
    go->SetActive(true);
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(Terms(5), (std::vector<std::string>{".", "..", "...", "", "."}));
    go->SetActive(false);
    // Two terms pass while the object is off. A cycle that ran on or resumed where it stopped
    // would not show an empty text on enabling.
    Terms(2);
    go->SetActive(true);
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(Terms(1), std::vector<std::string>{"."});
    // A paused game holds the dots.
    platform::Time::timeScale(0.0f);
    // Frames still run, but at time scale 0 they add no game time, so the single dot stays.
    EXPECT_EQ(Terms(3), (std::vector<std::string>{".", ".", "."}));
}

}  // namespace
