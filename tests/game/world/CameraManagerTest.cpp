/*
 * Runs the camera rig against a made-up column of floors and checks where the tracking target, the
 * boundaries and the zoom end up. The column is handed over before the rig is built, and the
 * manager reads floor heights, types and the truck from it whenever it needs them, so a test can
 * change the column midway and refresh. Events sent to the UI are collected in a list through a
 * recording UI state. Most routines take time, so the tests step the engine before they read a
 * result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/BaseUIState.h"
#include "Tessary/State/UIStateManager.h"
#include "core/broadcast/Broadcaster.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBoundaries2D.h"
#include "platform/render/CameraPan2D.h"
#include "platform/render/FollowCamera2D.h"
#include "support/FreshEngineTest.h"
#include "rules/PlayNeighbours.h"
#include "world/CameraManager.h"
#include "world/CameraRegistrations.h"
#include "world/CameraNeighbours.h"
#include "world/FacConfig.h"
#include "world/IWorldColumn.h"
#include "world/WorldCameraRig.h"
#include "world/WorldNeighbours.h"

using platform::Vector3;

namespace {

// Points to the running test's message list, or is null between tests. The state is created by the
// state manager from its type alone, so it cannot be given the list directly.
std::vector<std::string>* uiMessages = nullptr;

struct UIRecorder : Tessary::BaseUIState {
    void OnEvent(Tessary::EventMessage* msg) override {
        Tessary::BaseUIState::OnEvent(msg);
        if (uiMessages) uiMessages->push_back(msg->Msg);
    }
};

// A column of floors 0.. down from y 0, 10 units apart, as the unit registry would answer it.
class Column : public IWorldColumn {
public:
    std::vector<FactoryType> floors;
    bool hasTruck = false;
    Vector3 truck;

    bool HasFactory() const override { return !floors.empty(); }
    float GetTopFactoryY() const override { return 0.0f; }
    // The last floor's height: four floors give -10 * 3 = -30. An empty column would give 10, so
    // HasFactory has to be asked first.
    float GetBottomFactoryY() const override { return -10.0f * static_cast<float>(floors.size() - 1); }
    FactoryType GetBottomFactoryType() const override { return floors.back(); }
    bool GetFloor(int floor, FactoryType& type, float& focusY) const override {
        // Floors run from 0 to size - 1; for others the output arguments are left untouched and
        // the answer is false.
        if (floor < 0 || floor >= static_cast<int>(floors.size())) return false;
        type = floors[static_cast<size_t>(floor)];
        // The focus point lies one unit above the floor: floor 2 gives -20 + 1 = -19.
        focusY = -10.0f * static_cast<float>(floor) + 1.0f;
        return true;
    }
    bool GetTruckPosition(Vector3& position) const override {
        position = truck;
        return hasTruck;
    }
    platform::Transform* GetNewestProduct() const override { return nullptr; }
};

class CameraManagerTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        uiMessages = &messages;
        column = std::make_shared<Column>();
        column->floors = {FactoryType::Dismantle, FactoryType::Produce, FactoryType::Manufacture, FactoryType::Sale};
        CameraNeighbours::column(column);
        Tessary::UIStateManager::Instance()->SetNextStateImmediately<UIRecorder>();
        WorldCameraRig::Build();
        manager = CameraManager::In();
        engine->StepFrame(0.1);
        // The first frame may already send events; clearing here lets the tests count from zero.
        messages.clear();
    }
    void TearDown() override {
        // Cleared before the engine is torn down, so a late event cannot write into the list of a
        // test that is ending.
        uiMessages = nullptr;
        FreshEngineTest::TearDown();
    }

    platform::Camera* Main() const { return manager->mainCam(); }
    platform::Camera* Hud() const { return manager->hudCam(); }
    platform::CameraBoundaries2D& Bounds() const { return *manager->boundaries(); }
    float TrackingY() const { return manager->trackingTarget()->transform()->localPosition().y; }
    size_t Count(const char* name) const {
        return static_cast<size_t>(std::count(messages.begin(), messages.end(), name));
    }
    // The resolution routine of a broadcast, run to its end.
    void Refit(float mainSize) {
        // The new size has to be in place before the broadcast, because the routine that it starts
        // fits the boundaries to the camera's size.
        Main()->orthographicSize(mainSize);
        RaroroduVodize::Broadcaster<>::SendEvent(EventName::OnResolutionChanged);
        Seconds(1.0);
    }

    std::shared_ptr<Column> column;
    CameraManager* manager = nullptr;
    std::vector<std::string> messages;
};

}  // namespace

TEST_F(CameraManagerTest, DraggingIsBlockedWhileAnyBlockerHoldsIt) {
    platform::CameraPan2D* pan = manager->pan();
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(manager->trackingTarget(), pan->panTarget()->gameObject());  // the pan target from the start
    manager->BlockDrag(true);
    manager->BlockDrag(true);  // two popups
    // Two blocks and one release leave a count of 1, so panning stays off until the second
    // release.
    manager->BlockDrag(false);
    EXPECT_FALSE(pan->allowPan);
    manager->BlockDrag(false);
    EXPECT_TRUE(pan->allowPan);
    manager->BlockDrag(false);  // a stray release
    // The count stops at zero. If the stray release took it to -1, the next block would only bring
    // it back to 0 and dragging would stay on.
    EXPECT_EQ(manager->panBlockRefCount(), 0);
    EXPECT_TRUE(pan->allowPan);

    manager->BlockDrag(true);  // a popup, then the gold rush
    manager->ImmediatelyMoveToRush({40, 0, 0});
    EXPECT_EQ(manager->transform()->position(), Vector3(40, 0, 0));
    EXPECT_FLOAT_EQ(TrackingY(), 1.0f);
    manager->BlockDrag(false);
    // The popup's release takes away one block while the rush still holds its own; moving back to
    // the lobby releases that one.
    EXPECT_FALSE(pan->allowPan);
    manager->ImmediatelyMoveLobby();
    EXPECT_TRUE(pan->allowPan);
    EXPECT_EQ(manager->transform()->position(), Vector3(0, 0, 0));
}

TEST_F(CameraManagerTest, BoundariesFitTheColumnAndTheScreen) {
    Refit(10.0f);
    EXPECT_FLOAT_EQ(Bounds().topBoundary, 11.0f);
    // The lowest of four floors is at -30, with a margin of 10 below it while the panel is closed.
    EXPECT_FLOAT_EQ(Bounds().bottomBoundary, -30.0f - 10.0f);
    EXPECT_EQ(Count(EventName::OnResolutionChanged), 1u);
    manager->RefreshBottomBoundary(true);  // the factory panel is open
    // The open panel widens the margin from 10 to 15, so the lowest floor can be scrolled above
    // it.
    EXPECT_FLOAT_EQ(Bounds().bottomBoundary, -30.0f - 15.0f);

    Refit(8.0f);  // a shorter view gets 2 more units each way
    EXPECT_FLOAT_EQ(manager->resolutionBoundaryOffsetY(), 2.0f);
    EXPECT_FLOAT_EQ(Bounds().topBoundary, 13.0f);
    // The refit works with the closed panel's margin again, so the 15 from before is gone: -30 -
    // 10 - 2 = -42.
    EXPECT_FLOAT_EQ(Bounds().bottomBoundary, -30.0f - 10.0f - 2.0f);
    EXPECT_FLOAT_EQ(manager->orginOrthoGraphicSize(), 8.0f);
    Refit(12.0f);  // sizes above 10 add nothing
    EXPECT_FLOAT_EQ(Bounds().topBoundary, 11.0f);

    column->floors.push_back(FactoryType::Pachinko);
    manager->RefreshBottomBoundary(false);
    // The fifth floor moves the bottom to -40, and a Pachinko floor at the bottom has its own
    // margin of 4.5 in place of 10.
    EXPECT_FLOAT_EQ(Bounds().bottomBoundary, -40.0f - 4.5f);
    column->floors.clear();  // no factory: left alone
    manager->RefreshBottomBoundary(true);
    EXPECT_FLOAT_EQ(Bounds().bottomBoundary, -40.0f - 4.5f);
}

TEST_F(CameraManagerTest, FocusZoomsByTheFloorsPowerAndCancelRestoresAtOnce) {
    const FacConfig* config = FacConfig::Instance();
    ASSERT_NE(config, nullptr);
    manager->FocusFactory(2);
    // Floor 2 has its focus point at -19, and the target is set 2.5 below it, at -21.5. This is
    // true at once, while the zoom still needs time.
    EXPECT_FLOAT_EQ(TrackingY(), -19.0f - 2.5f);
    Seconds(0.5);
    EXPECT_NEAR(Main()->orthographicSize(), 10.0f - config->normalFocusPower, 1e-4f);
    EXPECT_NEAR(Hud()->orthographicSize(), 10.0f - config->normalFocusPower, 1e-4f);

    column->floors.push_back(FactoryType::Pachinko);
    manager->FocusFactory(4);
    Seconds(0.25);  // halfway, then cancelled: the zoom stops and the size is back at once
    manager->FocusCancel();
    EXPECT_FLOAT_EQ(Main()->orthographicSize(), 10.0f);
    EXPECT_FLOAT_EQ(manager->trackingTarget()->transform()->localPosition().z, -10.0f);
    // Steps past the time at which the cancelled zoom would have ended, to show that nothing goes
    // on changing the size.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Main()->orthographicSize(), 10.0f);
    manager->FocusFactory(4);
    Seconds(0.5);
    EXPECT_NEAR(Main()->orthographicSize(), 10.0f - config->pachinkoFocusPower, 1e-4f);

    platform::LogCapture log;
    // Kept to show that a refused floor moves nothing: both bad indices log an error and leave the
    // target in place.
    const float y = TrackingY();
    manager->FocusFactory(9);  // no such floor
    manager->MoveFactory(-1);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
    EXPECT_FLOAT_EQ(TrackingY(), y);

    manager->MoveFactory(1);
    EXPECT_FLOAT_EQ(TrackingY(), -9.0f - 2.5f);
    manager->ScrollTop();
    EXPECT_FLOAT_EQ(TrackingY(), -3.0f);
    manager->ScrollBottom();
    // The column now has five floors, so the bottom is at -40 and the target stops one unit above
    // it, at -39.
    EXPECT_FLOAT_EQ(TrackingY(), -40.0f + 1.0f);
    manager->MoveToTarget({7, 5, 3});
    // Only the height is taken over from the position; x and z of the target become 0.
    EXPECT_EQ(manager->trackingTarget()->transform()->localPosition(), Vector3(0, 5, 0));
}

TEST_F(CameraManagerTest, TheTruckLeavingAndReturningIsToldOnceEach) {
    column->hasTruck = true;
    column->truck = {0, -2, 0};
    // A truck that appears within view counts as a change, so the first message comes without it
    // having left before.
    Seconds(0.5);
    EXPECT_EQ(Count(EventName::UI::OnVisibleTruck), 1u);
    column->truck = {0, -25, 0};
    Seconds(0.5);
    column->truck = {0, -3, 0};
    Seconds(0.5);
    // At -25 the truck is out of view and at -3 it is back. That gives one message for leaving and
    // a second for being visible, though many frames passed in between.
    EXPECT_EQ(Count(EventName::UI::OnInvisibleTruck), 1u);
    EXPECT_EQ(Count(EventName::UI::OnVisibleTruck), 2u);
    EXPECT_TRUE(manager->isTruckVisible());
    manager->FocusTruck();
    EXPECT_FLOAT_EQ(TrackingY(), -3.0f);
}

TEST_F(CameraManagerTest, TabSlidesFollowTheConfiguredCurveAndCamerasSwitch) {
    bool done = false;
    manager->TabTransition({20, 5, 9}, [&] { done = true; });
    Seconds(0.5);
    EXPECT_TRUE(done);
    // The rig takes x and y from the goal and keeps its own depth at 0, so the 9 is dropped.
    EXPECT_EQ(manager->transform()->position(), Vector3(20, 5, 0));
    EXPECT_EQ(Main()->transform()->position().x, 20.0f);  // the cameras ride with the rig

    manager->ToggleProductFollowCam(true);  // no product: its camera stays off, the main ones go off
    EXPECT_FALSE(Main()->enabled());
    EXPECT_FALSE(manager->kitCamera()->followHorizontal);
    manager->ToggleProductFollowCam(false);
    EXPECT_TRUE(Main()->enabled());
    manager->ToggleUICam();
    EXPECT_FALSE(manager->uiCam()->enabled());
    manager->TogglePachinkoCam(true);
    EXPECT_TRUE(manager->pachinkoCam()->gameObject()->activeInHierarchy());
    // The position is given on the plane z = 0, whatever depth its camera has.
    EXPECT_FLOAT_EQ(manager->GetPachnkoGamePos().z, 0.0f);

    // A type without a focus power raises an exception instead of falling back to a default zoom.
    EXPECT_THROW((void)FacConfig::Instance()->GetFocusPower(static_cast<FactoryType>(6)), std::out_of_range);
}

TEST_F(CameraManagerTest, TheColumnAndThePlayStatesReachTheScenesCamera) {
    CameraRegistrations::Register();
    CameraNeighbours::column(column);  // the registry's column is replaced by this test's
    // A value that the refresh would not produce, so -40 afterwards (-30 less the margin of 10)
    // shows that the call went through to this camera.
    Bounds().bottomBoundary = 0.0f;
    ASSERT_NE(WorldNeighbours::camera(), nullptr);
    WorldNeighbours::camera()->RefreshBottomBoundary();
    EXPECT_FLOAT_EQ(Bounds().bottomBoundary, -40.0f);
    ASSERT_EQ(PlayNeighbours::cameraManager(), manager);
    PlayNeighbours::cameraManager()->MoveToTarget({0, -12, 0});
    EXPECT_FLOAT_EQ(TrackingY(), -12.0f);
}
