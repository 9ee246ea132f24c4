/*
 * Checks how a unit's skeleton view routes named animation events and when it fires completion
 * callbacks. The fixture enters a probe unit with a model, takes the view the unit found and steps
 * frames of 10 ms. Events end up in the view's list of what it heard, completions in the test's
 * own list. There is one pending completion per view, and the timing tests show what replaces it,
 * what leaves it alone and what cancels it.
 */
#include "world/UnitSpineView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/LogCapture.h"
#include "platform/engine/MessageRegistry.h"
#include "platform/render/SortingGroup.h"
#include "support/SpineUnits.h"
#include "support/WorldUnits.h"

using testsupport::ProbeSpineModel;
using testsupport::ProbeSpineUnit;
using testsupport::ProbeSpineView;
using Strings = std::vector<std::string>;

namespace {

class UnitSpineViewTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        unit = testsupport::MakeSpineUnit("Manager");
        unit->OnEnter(std::make_unique<ProbeSpineModel>(unit, "Manager_1"));
        // The view is fetched after the entry, since entering is what ties unit and view together.
        view = dynamic_cast<ProbeSpineView*>(unit->unitView());
        ASSERT_NE(view, nullptr);
    }
    // Frames of 10 ms, so a completion lands within a frame of its time.
    void Ms(int ms) { engine->StepFrames(ms / 10, 0.01); }

    ProbeSpineUnit* unit = nullptr;
    ProbeSpineView* view = nullptr;
    Strings done;
};

}  // namespace

TEST_F(UnitSpineViewTest, EventsRouteByTheirNames) {
    platform::MessageRegistry::Register<ProbeSpineUnit>(
        "action_attack_01", [this](ProbeSpineUnit&, const std::any&) { view->heard.push_back("unit strike"); });
    platform::LogCapture log;
    // The start of a name picks effect or sound and an ending of "off" picks the stopping call.
    // The action name goes to the handler registered for the unit's class, and the last name
    // matches nothing.
    for (const char* name : {"fx_hit", "fx_workoff", "sf_step", "sf_stepoff", "action_attack_01", "unheard"}) {
        view->OnSpineEvent(name);
    }
    EXPECT_EQ(view->heard,
              (Strings{"fx fx_hit", "fxoff fx_workoff", "sfx sf_step", "sfxoff sf_stepoff", "unit strike"}));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);  // nobody handling a name is no error

    // The skeleton's own events arrive the same way, at their authored times.
    view->heard.clear();
    view->_PlayAnim("attack", false);
    Ms(500);
    EXPECT_EQ(view->heard, (Strings{"sfx sf_attack", "unit strike"}));
}

TEST_F(UnitSpineViewTest, ANewCompletionCallbackReplacesThePendingOneAtNinetyFivePercentOfItsLength) {
    view->_PlayAnim("attack", false, [this] { done.push_back("attack"); });
    Ms(200);
    view->PlayAnim(AnimKind::attack_critical, false, [this] { done.push_back("critical"); });
    // The critical attack began at 200 ms and is due 950 ms later, so 940 ms is just short and 970
    // ms is past it. The first attack would have been due at 760 ms, so its absence shows it was
    // replaced.
    Ms(940);
    EXPECT_TRUE(done.empty());
    Ms(30);  // 0.95 of the critical attack's 1 s, whatever its time scale
    EXPECT_EQ(done, (Strings{"critical"}));
    Ms(2000);
    EXPECT_EQ(done, (Strings{"critical"}));
}

TEST_F(UnitSpineViewTest, ALoopWithoutACallbackKeepsThePendingOne) {
    view->_PlayAnim("attack", false, [this] { done.push_back("attack"); }, 3.0f);
    Ms(100);
    view->PlayAnim(AnimKind::idle, true);
    // At 740 ms the callback is still out and at 770 ms it has come. Neither the threefold time
    // scale nor the idle loop moved it from 760 ms.
    Ms(640);
    EXPECT_TRUE(done.empty());
    Ms(30);  // 0.76 s: 95 % of the attack's 0.8 s at time scale 1
    EXPECT_EQ(done, (Strings{"attack"}));
}

TEST_F(UnitSpineViewTest, LeavingCancelsThePendingCallbackAndResetsTheOrder) {
    view->_PlayAnim("attack", false, [this] { done.push_back("attack"); });
    view->sorting()->sortingOrder(700);
    unit->OnExit();
    // 2 s is far beyond the 760 ms at which the attack would have reported.
    Ms(2000);
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(view->sorting()->sortingOrder(), 0);
    EXPECT_EQ(view->KindToName(AnimKind::attack_critical), "attack_critical");
}
