/*
 * Feeds pointer events to the engine, steps whole frames, and checks which world objects
 * InputManager lets hear a touch or a click. Each test places colliders that carry a recording
 * component, presses and releases at screen points worked out from world points, then compares the
 * recorded calls with an exact list. The record belongs to the fixture and is reached through a
 * file-level pointer, set before a frame can deliver a touch. InputManager remembers the pressed
 * object between frames, so the order of presses and releases inside a test is part of what it
 * checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshEngineTest.h"
#include "world/IClickable.h"
#include "world/InputManager.h"
#include "world/WorldLayers.h"

using platform::GameObject;
using platform::Input;
using platform::Vector2;
using platform::Vector3;

namespace {

std::vector<std::string>* calls = nullptr;

// Writes its object's name to the shared record and reports every call as handled. OnExit and
// OnDrag record nothing, so they cannot upset the exact comparisons in the tests.
class Tappable : public platform::Component, public IClickable {
public:
    bool OnTouchEnter(const Vector3&) override {
        calls->push_back("enter " + gameObject()->name());
        return true;
    }
    bool OnClick(const Vector3& at) override {
        calls->push_back("click " + gameObject()->name());
        // Kept apart from the record so that a test can tell the release point from the press
        // point.
        lastClick = at;
        return true;
    }
    bool OnExit() override { return true; }
    bool OnDrag() override { return true; }
    Vector3 lastClick;
};

// 100 logical pixels a world unit, the screen's centre (540, 960) at the world's origin.
class InputManagerTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // The handlers use this pointer without a check, so it must be set before the first press
        // is stepped.
        calls = &heard;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->transform()->position({0, 0, -10});
        camera = cam->AddComponent<platform::Camera>();
        // The size is half the height of the view: 19.2 units over 1920 pixels give the 100 pixels
        // a unit that Screen relies on. Changing one means changing the other.
        camera->orthographicSize(9.6f);
        input = Place<InputManager>("InputManager");
        // A mask with one bit for each layer; objects on other layers are not found by a tap.
        input->layers = 1 << WorldLayers::Clickable;
        input->mainCam = camera;
    }
    void TearDown() override {
        calls = nullptr;
        FreshEngineTest::TearDown();
    }

    // The default box is one unit wide around the position, so an object at x 3 is hit from 2.5 to
    // 3.5.
    GameObject* Unit(const char* name, Vector3 at, Vector2 size = {1, 1}, int layer = WorldLayers::Clickable) {
        GameObject* go = GameObject::Create(name);
        go->layer(layer);
        go->transform()->position(at);
        go->AddComponent<platform::BoxCollider2D>()->size(size);
        go->AddComponent<Tappable>();
        return go;
    }
    // A world point as a screen point.
    static Vector2 Screen(float x, float y) { return {540 + x * 100, 960 + y * 100}; }
    // The fed event takes effect only when a frame runs, so feeding and stepping belong together.
    void Press(Vector2 at) {
        Input::FeedPointerButton(0, true, at);
        engine->StepFrame(0.1);
    }
    void Release(Vector2 at) {
        // The pointer is moved before the button goes up, within the same frame, so this is a
        // release at a new place rather than a separate drag step.
        Input::FeedPointerPosition(at);
        Input::FeedPointerButton(0, false, at);
        engine->StepFrame(0.1);
    }

    std::vector<std::string> heard;
    platform::Camera* camera = nullptr;
    InputManager* input = nullptr;
};

}  // namespace

TEST_F(InputManagerTest, APressAndReleaseOnOneObjectClickItAndOnlyIt) {
    Unit("Truck", {-3, 0, 0});
    GameObject* staff = Unit("Staff", {3, 0, 0});
    Press(Screen(3, 0.2f));
    // Slightly off the press point but still inside the staff's box, so it counts as the same
    // object.
    Release(Screen(3.1f, 0));
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Staff", "click Staff"}));
    EXPECT_FLOAT_EQ(staff->GetComponent<Tappable>()->lastClick.x, 3.1f);  // where the release landed

    heard.clear();
    Press(Screen(-3, 0));  // the truck, then a release on the staff: no click at all
    Release(Screen(3, 0));
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Truck"}));
    EXPECT_EQ(input->onEnterObject(), nullptr);  // forgotten by the release

    heard.clear();
    Input::FeedPointerButton(0, true, Screen(3, 0));  // a press and release between two frames
    Input::FeedPointerButton(0, false, Screen(3, 0));
    // Neither half of the tap may be lost although both came before a frame ran. The second frame
    // leaves room for a release that is handled one frame after its press.
    engine->StepFrames(2, 0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Staff", "click Staff"}));

    heard.clear();
    // Spans -10 to 10 on both axes, so the point (6, 0) is on the wall and outside the staff's
    // box; only the layer keeps it quiet.
    Unit("Wall", {0, 0, 0}, {20, 20}, WorldLayers::Default);  // not on the tappable layer
    Press(Screen(6, 0));
    Release(Screen(6, 0));
    EXPECT_TRUE(heard.empty());
}

TEST_F(InputManagerTest, OfTwoObjectsUnderThePointThePressedOneIsClicked) {
    Unit("Back", {0, 0, 1});
    Press(Screen(0, 0));
    Unit("Front", {0, 0, -1});  // now the first in the query's order
    Release(Screen(0, 0));
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Back", "click Back"}));
    heard.clear();
    // A fresh press picks by depth again, and Front at z -1 is nearer to the camera at z -10 than
    // Back at z 1.
    Press(Screen(0, 0));
    Release(Screen(0, 0));
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Front", "click Front"}));
}

TEST_F(InputManagerTest, TheUIKeepsItsTapsAndAReleaseOverItKeepsThePressedObject) {
    Unit("Staff", {0, 0, 0});
    GameObject* canvas = GameObject::CreateWith<platform::RectTransform>("Canvas");
    canvas->AddComponent<platform::Canvas>();
    GameObject* popup = GameObject::CreateWith<platform::RectTransform>("Popup", canvas->transform());
    auto* rt = static_cast<platform::RectTransform*>(popup->transform());
    // 200 pixels are two world units here, so the popup covers x -1 to 1 and y 4 to 6. The staff
    // at the origin and the point (4, 4) are both outside it.
    rt->sizeDelta({200, 200});
    rt->anchoredPosition({0, 500});  // over world (0, 5)
    popup->AddComponent<platform::Image>();

    Press(Screen(0, 5));  // over the popup: the world hears nothing
    Release(Screen(0, 5));
    EXPECT_TRUE(heard.empty());
    Press(Screen(0, 0));
    Release(Screen(0, 5));  // released over UI: not handled, still pressed
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Staff"}));
    EXPECT_NE(input->onEnterObject(), nullptr);
    Press(Screen(4, 4));    // a press on nothing keeps it too
    Release(Screen(0, 0));  // and a release on it outside the UI clicks it
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Staff", "click Staff"}));
}

TEST_F(InputManagerTest, WithoutACameraTapsAreIgnored) {
    Unit("Staff", {0, 0, 0});
    input->mainCam = {};
    Press(Screen(0, 0));
    Release(Screen(0, 0));
    EXPECT_TRUE(heard.empty());
    // With no camera to convert the pointer the answer is zero, not the last known point.
    EXPECT_EQ(input->GetMouseClickPos(), Vector3::zero());

    input->mainCam = camera;
    Input::FeedPointerPosition(Screen(1, 2));
    engine->StepFrame(0.1);
    const Vector3 p = input->GetMouseClickPos();
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    // The click position lies on the camera's near plane, in front of its z of -10, not on the
    // objects' plane at z 0.
    EXPECT_NEAR(p.z, -10.0f + camera->nearClipPlane(), 1e-4f);
    EXPECT_NEAR(input->GetCursorPos().y, 2.0f, 1e-4f);
}
