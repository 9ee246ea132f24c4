#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/GeometryUtility.h"

using platform::Camera;
using platform::Vector3;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// The phone screen, 1080 x 1920, seen by a camera of size 9.6 at (2, 1, -10): 1 world unit is 100 pixels.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Screen::SetSize(1080, 1920);
        auto* go = platform::GameObject::Create("Main Camera");
        go->tag("MainCamera");
        go->transform()->position(Vector3(2, 1, -10));
        camera = go->AddComponent<Camera>();
        camera->orthographicSize(9.6f);
    }
    platform::Engine engine;
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(CameraTest, ConversionsOnAKnownCamera) {
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    // The camera's centre is the middle of the screen.
    ExpectNear(camera->WorldToScreenPoint(Vector3(2, 1, 0)), Vector3(540, 960, 10));
    ExpectNear(camera->WorldToViewportPoint(Vector3(2, 1, 0)), Vector3(0.5f, 0.5f, 10));
    // One unit right and up is 100 pixels right and up.
    ExpectNear(camera->WorldToScreenPoint(Vector3(3, 2, 0)), Vector3(640, 1060, 10));
    ExpectNear(camera->ScreenToWorldPoint(Vector3(0, 0, 10)), Vector3(2 - 5.4f, 1 - 9.6f, 0));
    ExpectNear(camera->ViewportToWorldPoint(Vector3(1, 1, 5)), Vector3(2 + 5.4f, 1 + 9.6f, -5));
    ExpectNear(camera->ViewportToScreenPoint(Vector3(0.25f, 0.75f, 1)), Vector3(270, 1440, 1));
    ExpectNear(camera->ScreenToViewportPoint(Vector3(270, 1440, 1)), Vector3(0.25f, 0.75f, 1));

    // A camera covering the right half of the screen.
    camera->rect(platform::Rect(0.5f, 0, 0.5f, 1));
    ExpectNear(camera->ViewportToScreenPoint(Vector3(0, 0, 0)), Vector3(540, 0, 0));
    ExpectNear(camera->ScreenToViewportPoint(Vector3(810, 960, 0)), Vector3(0.5f, 0.5f, 0));
}

TEST_F(CameraTest, MainCameraNeedsTheTagAndAnEnabledCamera) {
    camera->enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    camera->enabled(true);
    camera->gameObject()->tag("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ViewVolumeTestsBoxesAgainstEachPlane) {
    const auto planes = platform::GeometryUtility::CalculateFrustumPlanes(*camera);
    using platform::Bounds;
    EXPECT_TRUE(platform::GeometryUtility::TestPlanesAABB(planes, Bounds(Vector3(2, 1, 0), Vector3(1, 1, 1))));
    // Just past the right edge (x 7.4) and just touching it.
    EXPECT_FALSE(platform::GeometryUtility::TestPlanesAABB(planes, Bounds(Vector3(8.0f, 1, 0), Vector3(1, 1, 1))));
    EXPECT_TRUE(platform::GeometryUtility::TestPlanesAABB(planes, Bounds(Vector3(7.8f, 1, 0), Vector3(1, 1, 1))));
    // Behind the camera, and beyond the far plane.
    EXPECT_FALSE(platform::GeometryUtility::TestPlanesAABB(planes, Bounds(Vector3(2, 1, -20), Vector3(1, 1, 1))));
    EXPECT_FALSE(platform::GeometryUtility::TestPlanesAABB(planes, Bounds(Vector3(2, 1, 1000), Vector3(1, 1, 1))));
}
