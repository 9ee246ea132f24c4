/*
 * Drives the toggler components on real game objects and checks what a value does to the look. The
 * active toggler is tested from a table: each case gets a new rig set to all-off, runs one action
 * and is judged by the elements' active flags and the child's stored value. The later tests cover
 * bad indices, the gray, colour and sprite looks, the group activator and anchors fitted to screen
 * insets. Throughout, the stored value, which children receive, is separate from the look, which
 * _inverseSelf can turn round.
 */
#include "ui/toggler/Toggler.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshEngineTest.h"
#include "ui/UIMaterials.h"
#include "ui/text/TMPText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/Activator.h"
#include "ui/toggler/ColorToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/toggler/SetCanvasBounds.h"
#include "ui/toggler/SpriteToggler.h"

namespace {

using platform::GameObject;

// An active toggler over three elements with a child toggler; each case acts on it and reads the shown elements
// and the child's value.
struct Rig {
    UI::ActiveToggler* toggler = nullptr;
    UI::ActiveToggler* child = nullptr;
    std::vector<GameObject*> elements;

    // Gives one digit per element in list order, 1 when its own active flag is set: with only
    // elements 0 and 2 on it returns "101". It dereferences each pointer, so a case that destroys
    // an element must also take it out of the list.
    std::string Shown() const {
        std::string s;
        for (GameObject* e : elements) s += e->activeSelf() ? '1' : '0';
        return s;
    }
};

// One table row: an action and the state expected after it. The text in shown is as long as the
// list of elements left, so the case that destroys one expects two digits.
struct Case {
    const char* name;
    std::function<void(Rig&)> act;
    const char* shown;  // elements 0..2
    bool childOn;
};

class TogglerTest : public testsupport::FreshEngineTest {
protected:
    // Builds the root toggler with a child toggler below it and three elements outside that
    // hierarchy, so hiding an element does not touch the child. The child must exist before
    // AddTogglersInChildren() looks for it.
    Rig MakeRig() {
        Rig rig;
        GameObject* root = GameObject::Create("Toggler");
        rig.toggler = root->AddComponent<UI::ActiveToggler>();
        rig.child = GameObject::Create("Child", root->transform())->AddComponent<UI::ActiveToggler>();
        for (int i = 0; i < 3; ++i) {
            rig.elements.push_back(GameObject::Create("E" + std::to_string(i)));
            rig.toggler->AddGroup(rig.elements.back());
        }
        rig.toggler->AddGroup(rig.elements[0]);  // already there: not added twice
        rig.toggler->AddTogglersInChildren();
        return rig;
    }
};

TEST_F(TogglerTest, ActiveTogglerCases) {
    const std::vector<Case> cases = {
        {"on shows the group, children follow", [](Rig& r) { r.toggler->SetToggle(true); }, "111", true},
        {"an equal value re-applies nothing",
         [](Rig& r) {
             r.toggler->SetToggle(true);
             // Hidden behind the toggler's back. The next SetToggle(true) finds the value
             // unchanged and leaves the element hidden, hence "101".
             r.elements[1]->SetActive(false);
             r.toggler->SetToggle(true);
         },
         "101", true},
        {"toggle twice re-applies and ends where it began",
         [](Rig& r) {
             r.elements[1]->SetActive(false);
             r.toggler->Toggle();
             r.toggler->Toggle();
         },
         "000", false},
        {"inverse look shows the group while children switch off",
         [](Rig& r) {
             // The value stays false, so the child is off, while the inverted look is true and the
             // elements show. The flag is a plain field, so Apply() is called to carry it out.
             r.toggler->_inverseSelf = true;
             r.toggler->Apply();
         },
         "111", false},
        {"exclusive element shows the look, the others its opposite",
         [](Rig& r) { r.toggler->SetToggleEx(2, true); }, "001", true},
        {"moving the exclusive element of an on toggler needs Apply",
         [](Rig& r) {
             r.toggler->SetToggleEx(0, true);
             // The first call gave "100". This one passes the value already stored, so nothing is
             // re-applied and element 0 stays the shown one.
             r.toggler->SetToggleEx(2, true);
         },
         "100", true},
        {"... and with Apply only the new one shows",
         [](Rig& r) {
             r.toggler->SetToggleEx(0, true);
             r.toggler->SetToggleEx(2, true);
             // The second call stored index 2 without showing it; Apply() now turns "100" into
             // "001".
             r.toggler->Apply();
         },
         "001", true},
        {"index forms past the end do nothing",
         [](Rig& r) {
             // An element index that is too large is tolerated: no change, a null element and a
             // false value. A negative one throws, see BadIndicesThrow.
             r.toggler->SetToggle(7, true);
             r.toggler->SetToggleEx(7, true);
             EXPECT_EQ(r.toggler->GetElement(7), nullptr);
             EXPECT_FALSE(r.toggler->GetToggle(7));
         },
         "000", false},
        {"a destroyed element is skipped",
         [](Rig& r) {
             platform::Object::Destroy(r.elements[2]);
             // The toggler is not told of the removal. Only the rig's raw pointer is dropped,
             // because Shown() would read it.
             r.elements.pop_back();
             r.toggler->SetToggle(true);
         },
         "11", true},
        {"an exclusive child takes the value, the others its opposite",
         [](Rig& r) { r.toggler->SetToggleChildEx(0, false); }, "000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig = MakeRig();
        // Gives the cases one common start, elements hidden and child off. A plain
        // SetToggle(false) would not do if false were already stored, since an equal value is not
        // applied again.
        rig.toggler->SetToggleAll(false);
        c.act(rig);
        EXPECT_EQ(rig.Shown(), c.shown);
        EXPECT_EQ(rig.child->_toggle, c.childOn);
    }
}

TEST_F(TogglerTest, BadIndicesThrow) {
    Rig rig = MakeRig();
    EXPECT_THROW(rig.toggler->SetToggle(-1, true), std::out_of_range);
    // The rig has one child, so 1 is the first index past the end. For a child that throws,
    // whereas an element index past the end is ignored.
    EXPECT_THROW(rig.toggler->SetToggleChild(1, true), std::out_of_range);
    EXPECT_THROW(rig.toggler->SetToggleChildEx(-1, true), std::out_of_range);
}

TEST_F(TogglerTest, GraySpriteAndColourLooks) {
    GameObject* go = GameObject::Create("Price");
    auto* gray = go->AddComponent<UI::GrayToggler>();
    gray->Reset();
    auto* child = GameObject::Create("Child", go->transform())->AddComponent<UI::ColorToggler>();
    gray->AddTogglersInChildren();
    auto* image = GameObject::Create("Icon")->AddComponent<platform::Image>();
    auto* button = GameObject::Create("Btn")->AddComponent<platform::Button>();
    GameObject* textObject = GameObject::Create("Txt");
    textObject->AddComponent<platform::Label>();
    auto* text = textObject->AddComponent<UI::TMPText>();
    gray->images.emplace_back(image);
    gray->buttons.emplace_back(button);
    gray->texts.emplace_back(text);
    // The image is shared on purpose: gray sets its material and the child its colour, so both
    // looks can be told apart on one object.
    child->images.emplace_back(image);

    // Going on first makes the following false a real change, so the disabled look is applied
    // whatever value the toggler began with.
    gray->SetToggle(true);
    gray->SetToggle(false);
    EXPECT_EQ(image->material(), UI::UIMaterials::GrayScaledSprite());
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(text->color(), gray->colorDisabled);

    // Disabled, it still passes its value on but changes nothing of its own.
    gray->enabled(false);
    gray->SetToggle(true);
    EXPECT_TRUE(child->_toggle);
    // The child is still enabled and colours the shared image, while the material, which is gray's
    // part, stays grayscale.
    EXPECT_EQ(image->color(), child->colorEnabled);
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(image->material(), UI::UIMaterials::GrayScaledSprite());

    // The toggler and the image hold the addresses of these two locals, so they have to last until
    // the final check.
    platform::Sprite on("on", nullptr, platform::Rect(0, 0, 1, 1), platform::Vector2(0.5f, 0.5f), 100.0f);
    platform::Sprite off("off", nullptr, platform::Rect(0, 0, 1, 1), platform::Vector2(0.5f, 0.5f), 100.0f);
    auto* sprites = GameObject::Create("Sprites")->AddComponent<UI::SpriteToggler>();
    sprites->image = image;
    sprites->spriteOn = &on;
    sprites->spriteOff = &off;
    sprites->_inverseSelf = true;
    sprites->SetToggle(true);
    EXPECT_EQ(image->sprite(), &on);  // the stored value, not the inverted look
}

TEST_F(TogglerTest, ActivatorHidesTheOthersBeforeShowingTheChosenGroup) {
    auto* activator = GameObject::Create("Activator")->AddComponent<UI::Activator>();
    std::vector<std::string> order;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 3; ++i) objects.push_back(GameObject::Create("G" + std::to_string(i)));
    activator->_group0.emplace({platform::WeakRef<GameObject>(objects[0])});
    activator->_group1.emplace({platform::WeakRef<GameObject>(objects[1])});
    activator->_group2.emplace({platform::WeakRef<GameObject>(objects[2])});
    activator->ApplyGroup();  // no values yet: nothing
    // Starting from on, off, on, choosing group 1 has to flip all three objects.
    activator->_toggle.emplace(std::vector<bool>{true, false, true});
    activator->SetToggleExclusive(1, true);
    EXPECT_FALSE(objects[0]->activeSelf());
    EXPECT_TRUE(objects[1]->activeSelf());
    EXPECT_FALSE(objects[2]->activeSelf());
    // Five values are more than the three groups filled in above; ApplyGroup() throws instead of
    // skipping the surplus.
    activator->_toggle->resize(5, true);
    EXPECT_THROW(activator->ApplyGroup(), std::out_of_range);
}

TEST_F(TogglerTest, CanvasBoundsFitTheSafeArea) {
    platform::Screen::SetSize(1080, 2340);
    auto* bounds = GameObject::CreateWith<platform::RectTransform>("Panel")->AddComponent<UI::SetCanvasBounds>();
    bounds->Reset();
    auto* rect = bounds->panel.get();
    EXPECT_EQ(rect->anchorMin(), platform::Vector2(0, 0));  // no insets: the margins exactly
    EXPECT_EQ(rect->anchorMax(), platform::Vector2(1, 1));

    // Insets of 63 below and 114 above. The expected anchors use four fifths of each: 63 x 0.8 =
    // 50.4 from the bottom, and 2340 - 114 x 0.8 = 2248.8 for the top.
    platform::Screen::SetSafeArea(platform::Rect(0, 63, 1080, 2340 - 63 - 114));
    bounds->Refresh();
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 50.4f / 2340.0f);
    EXPECT_FLOAT_EQ(rect->anchorMax().y, 2248.8f / 2340.0f);
    EXPECT_FLOAT_EQ(rect->anchorMax().x, 1.0f);

    // A margin of 0.05 is 117 of 2340 units, more than the 50.4 and 91.2 taken from the insets, so
    // it decides both ends.
    bounds->minAnchorMargin = {0.05f, 0.05f};
    bounds->Refresh();
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 0.05f);  // the margin wins over a smaller inset
    EXPECT_FLOAT_EQ(rect->anchorMax().y, 0.95f);
    platform::Screen::SetSize(1080, 1920);
}

}  // namespace
