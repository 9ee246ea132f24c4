/*
 * Clicks buttons that share a cool-down key and steps the engine to see when clicks get through
 * and when the cool-down ends. The remaining time belongs to the key, while each button keeps its
 * own cooling state, so the two can disagree until a button is enabled again. One click counter
 * serves all the buttons of a test.
 */
#include "ui/button/ButtonCooler.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "support/FreshEngineTest.h"

namespace {

class ButtonCoolerTest : public testsupport::FreshEngineTest {
protected:
    ButtonCooler* Cooler(const char* name, const std::string& key) {
        auto* go = platform::GameObject::Create(name);
        // The object stays inactive until the key and the time are set, so the first enable
        // already sees them.
        go->SetActive(false);
        go->AddComponent<platform::Button>();
        auto* cooler = go->AddComponent<ButtonCooler>();
        cooler->Reset();
        cooler->coolerKey = key;
        cooler->coolTime = 2.0f;
        (void)cooler->onClick.AddListener([this] { ++clicks; });
        go->SetActive(true);
        return cooler;
    }
    int clicks = 0;
};

TEST_F(ButtonCoolerTest, ACoolDownIsSharedByKeyAndShowsOnTheOtherButtonFromItsNextEnable) {
    ButtonCooler* a = Cooler("A", "Gift");
    ButtonCooler* b = Cooler("B", "Gift");
    // -1 stands for a key with no cool-down running, which keeps it apart from one that has just
    // reached 0.
    EXPECT_EQ(ButtonCooler::GetRemainedSec("Gift"), -1.0f);
    a->OnPointerClick({});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(a->buttonCooling());
    a->OnPointerClick({});  // ignored while cooling
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->buttonCooling());
    engine->StepFrames(2, 0.25);
    b->OnPointerClick({});  // delivered, and the shared cool-down restarts
    EXPECT_EQ(clicks, 2);
    // Half a second has passed, so 1.5 would remain from the first click; 2.0 shows that the
    // second click started the time afresh.
    EXPECT_NEAR(ButtonCooler::GetRemainedSec("Gift"), 2.0f, 1e-4f);

    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    EXPECT_TRUE(b->buttonCooling());
    // About a second after the cool-down ends, both buttons come back.
    engine->StepFrames(10, 0.25);
    // 2.5 s have passed since the restart, so the 2 s are over but the extra second is not. Three
    // more frames make 3.25 s, past both.
    EXPECT_TRUE(a->buttonCooling());
    engine->StepFrames(3, 0.25);
    EXPECT_FALSE(a->buttonCooling());
    EXPECT_FALSE(b->buttonCooling());
    EXPECT_EQ(ButtonCooler::GetRemainedSec("Gift"), -1.0f);
}

TEST_F(ButtonCoolerTest, AnEmptyKeyNeverCoolsAndANewEngineStartsWithoutCoolDowns) {
    ButtonCooler* free = Cooler("Free", "");
    free->OnPointerClick({});
    free->OnPointerClick({});
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(free->buttonCooling());

    Cooler("Gift", "Gift")->OnPointerClick({});
    EXPECT_TRUE(ButtonCooler::IsCooling("Gift"));
    // The old engine must be gone before the new one is built; a plain assignment would construct
    // the second while the first still lives.
    engine.reset();
    engine = std::make_unique<platform::Engine>();
    EXPECT_FALSE(ButtonCooler::IsCooling("Gift"));
}

}  // namespace
