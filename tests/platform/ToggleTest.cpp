#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ToggleGroup.h"

using namespace platform;

namespace {

// Three page dots in a group, each with a lit mark, the first one on.
class ToggleTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* holder = GameObject::CreateWith<RectTransform>("Dots");
        group = holder->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) dots.push_back(Dot(holder->transform()));
    }
    Toggle* Dot(Transform* parent) {
        GameObject* dot = GameObject::CreateWith<RectTransform>("Dot", parent);
        auto* toggle = dot->AddComponent<Toggle>();
        GameObject* mark = GameObject::CreateWith<RectTransform>("Mark", dot->transform());
        toggle->graphic(mark->AddComponent<Image>());
        toggle->group(group);
        const size_t index = changes.size();
        changes.push_back(0);
        (void)toggle->onValueChanged().AddListener([this, index] { ++changes[index]; });
        return toggle;
    }
    std::vector<bool> States() const {
        std::vector<bool> on;
        for (const Toggle* t : dots) on.push_back(t->isOn());
        return on;
    }
    static bool Lit(const Toggle* t) { return t->graphic()->enabled(); }

    Engine engine;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> dots;
    std::vector<int> changes;
};

TEST_F(ToggleTest, AGroupKeepsExactlyOneOnAndItsMarkLit) {
    // The first to join an empty group that keeps one on is turned on.
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(Lit(dots[0]));
    EXPECT_FALSE(Lit(dots[1]));

    dots[2]->isOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(group->ActiveToggle(), dots[2]);
    EXPECT_TRUE(Lit(dots[2]));
    EXPECT_FALSE(Lit(dots[0]));
    EXPECT_EQ(changes, (std::vector<int>{1, 0, 1}));  // the first off (it was on before anyone listened), the third on

    // The last one on cannot go off by itself, by a set or a click.
    dots[2]->isOn(false);
    dots[2]->OnPointerClick({});
    EXPECT_TRUE(dots[2]->isOn());
    EXPECT_EQ(changes[2], 1);

    // A click on another moves the light; one on a toggle that is not interactable does nothing.
    dots[1]->OnPointerClick({});
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    dots[0]->interactable = false;
    dots[0]->OnPointerClick({});
    EXPECT_TRUE(dots[1]->isOn());
}

TEST_F(ToggleTest, SwitchOffSilentSetsAndLeavingTheGroup) {
    group->allowSwitchOff = true;
    dots[0]->isOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());

    dots[1]->SetIsOnWithoutNotify(true);
    dots[0]->SetIsOnWithoutNotify(true);  // silent, and still the only one on
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(changes, (std::vector<int>{1, 0, 0}));

    group->SetAllTogglesOff(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_FALSE(Lit(dots[0]));

    // A toggle out of the group no longer turns the others off; a destroyed one drops out of the group.
    dots[2]->group(nullptr);
    dots[2]->isOn(true);
    dots[1]->isOn(true);
    EXPECT_TRUE(dots[2]->isOn());
    EXPECT_EQ(group->toggleCount(), 2u);
    Object::Destroy(dots[0]->gameObject());
    engine.StepFrame();
    dots.erase(dots.begin());
    EXPECT_EQ(group->toggleCount(), 1u);
    EXPECT_EQ(group->ActiveToggle(), dots[0]);
}

TEST_F(ToggleTest, ACopyJoinsTheGroupOfItsOriginalOff) {
    GameObject* copy = Object::Instantiate(*dots[1]->gameObject(), group->transform());
    auto* toggle = copy->GetComponent<Toggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->group(), group);
    EXPECT_EQ(group->toggleCount(), 4u);
    EXPECT_FALSE(toggle->isOn());
    // Its mark is its own copy's.
    ASSERT_NE(toggle->graphic(), nullptr);
    EXPECT_EQ(toggle->graphic()->gameObject()->transform()->parent(), copy->transform());
    toggle->isOn(true);
    EXPECT_EQ(group->ActiveToggle(), toggle);
    EXPECT_FALSE(dots[0]->isOn());
}

}  // namespace
