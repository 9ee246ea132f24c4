/*
 * Feeds pointer presses, moves and releases into the input, steps the engine, and checks which UI
 * objects hear which events and in what order. Recorder components write each event to a shared
 * log as the object's name and the event. The tests work on two overlapping boxes under one canvas
 * and cover handlers above the hit object, dragging, destruction during a press, and canvas groups
 * that block or dim what they hold.
 */
#include "platform/ui/PointerHandlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

// The list is static and outlives a single test, so SetUp has to clear it or one test's lines
// would show up in the next.
std::vector<std::string>& Log() {
    static std::vector<std::string> lines;
    return lines;
}

// Writes every pointer event it takes, with its object's name.
class Recorder : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
                 public IPointerEnterHandler, public IPointerExitHandler, public ISelectHandler,
                 public IDeselectHandler, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Recorder() : Component(false) {}
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
    void OnSelect(const PointerEventData&) override { Note("select"); }
    void OnDeselect(const PointerEventData&) override { Note("deselect"); }
    void OnBeginDrag(const PointerEventData&) override { Note("begindrag"); }
    void OnDrag(const PointerEventData&) override { Note("drag"); }
    void OnEndDrag(const PointerEventData&) override { Note("enddrag"); }

private:
    void Note(const char* what) { Log().push_back(gameObject()->name() + ":" + what); }
};

using Lines = std::vector<std::string>;

class PointerHandlersTest : public ::testing::Test {
protected:
    // Both boxes share the centre (540, 960). Back covers x 340 to 740 and y 760 to 1160, Front x
    // 440 to 640 and y 860 to 1060. Front is created later and lies on top, so it takes the hit
    // where they overlap.
    void SetUp() override {
        Log().clear();
        canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        back = Box("Back", canvas, Vector2(540, 960), Vector2(400, 400));
        front = Box("Front", canvas, Vector2(540, 960), Vector2(200, 200));
        EventSystem::dragThreshold(10.0f);
    }
    static GameObject* Box(const char* name, GameObject* parent, Vector2 centre, Vector2 size) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, parent->transform());
        auto* rt = static_cast<RectTransform*>(go->transform());
        // With both anchors in the parent's lower-left corner, the anchored position is simply the
        // box's centre measured from that corner.
        rt->anchorMin({0, 0});
        rt->anchorMax({0, 0});
        rt->sizeDelta(size);
        rt->anchoredPosition(centre);
        go->AddComponent<Image>();
        return go;
    }
    // Fed input is handled when the frame is stepped, so the log can be checked as soon as this or
    // its sister helpers return.
    void Press(Vector2 at) {
        Input::FeedPointerButton(0, true, at);
        engine.StepFrame();
    }
    void Move(Vector2 to) {
        Input::FeedPointerPosition(to);
        engine.StepFrame();
    }
    void Release(Vector2 at) {
        Input::FeedPointerButton(0, false, at);
        engine.StepFrame();
    }

    Engine engine;
    GameObject* canvas = nullptr;
    GameObject* back = nullptr;
    GameObject* front = nullptr;
};

TEST_F(PointerHandlersTest, EventsGoToTheNearestHandlerAtOrAboveTheHit) {
    back->AddComponent<Recorder>();
    Box("Child", back, Vector2(50, 50), Vector2(50, 50));  // drawn over the back box's lower-left corner
    Press(Vector2(350, 770));  // on the back box, clear of the front one and the child
    Release(Vector2(350, 770));
    EXPECT_EQ(Log(), (Lines{"Back:enter", "Back:select", "Back:down", "Back:up", "Back:click"}));

    Log().clear();
    // The child (no handler) sends its events up to the back box, which stays hovered and selected.
    Press(Vector2(390, 810));
    Release(Vector2(390, 810));
    // No second enter or select appears, and no exit or deselect either: what counts is the object
    // that handles the event, not the child that was hit. The child covers x 365 to 415 and y 785
    // to 835.
    EXPECT_EQ(Log(), (Lines{"Back:down", "Back:up", "Back:click"}));
}

TEST_F(PointerHandlersTest, ADragBeginsPastTheThresholdAndAReleaseElsewhereIsNoClick) {
    front->AddComponent<Recorder>();
    Press(Vector2(540, 960));
    Move(Vector2(545, 960));  // within the threshold
    Move(Vector2(560, 960));
    Move(Vector2(900, 1500));  // off the box
    Release(Vector2(900, 1500));
    // The move of 5 leaves no line, being under the threshold of 10. At 20 from the press the drag
    // begins and reports in the same frame. Off the box, Front still gets the drag, the up and the
    // end, but no click.
    EXPECT_EQ(Log(), (Lines{"Front:enter", "Front:select", "Front:down", "Front:begindrag", "Front:drag", "Front:exit",
                            "Front:drag", "Front:up", "Front:enddrag"}));
}

TEST_F(PointerHandlersTest, ATargetDestroyedWhilePressedGetsNothingMore) {
    front->AddComponent<Recorder>();
    Press(Vector2(540, 960));
    Object::Destroy(front);
    engine.StepFrame();
    Log().clear();
    // The release now lands on Back, which has no recorder, so a line here could only come from
    // the destroyed Front.
    Release(Vector2(540, 960));
    EXPECT_EQ(Log(), Lines{});
}

TEST_F(PointerHandlersTest, ABlockingGroupLetsTheHitThroughAndStopsItsButtons) {
    EXPECT_EQ(EventSystem::Raycast(Vector2(540, 960)), front->GetComponent<Image>());
    auto* group = front->AddComponent<CanvasGroup>();
    group->blocksRaycasts(false);
    EXPECT_EQ(EventSystem::Raycast(Vector2(540, 960)), back->GetComponent<Image>());

    // Not interactable: a button below the group takes no click, though its handlers still hear the pointer.
    group->blocksRaycasts(true);
    group->interactable(false);
    auto* button = front->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    front->AddComponent<Recorder>();
    Press(Vector2(540, 960));
    Release(Vector2(540, 960));
    EXPECT_EQ(clicks, 0);
    // The recorder sits on the same object as the button, so the click did arrive and only the
    // button ignored it.
    EXPECT_EQ(Log().back(), "Front:click");
    group->interactable(true);
    Press(Vector2(540, 960));
    Release(Vector2(540, 960));
    EXPECT_EQ(clicks, 1);
    group->alpha(0.5f);
    // Nested groups multiply their alphas: 0.5 x 0.5 = 0.25.
    auto* inner = Box("Inner", front, Vector2(0, 0), Vector2(10, 10))->AddComponent<CanvasGroup>();
    inner->alpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*inner->gameObject()), 0.25f);
}

}  // namespace
