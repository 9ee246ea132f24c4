/*
 * Follows one camera through its whole cycle: refused without a product, switched on, approaching,
 * following and switched off. The component finds its product through a column object registered
 * in CameraNeighbours, so the test steers it by changing that column's newest product and moving
 * the product's transform. Frames are stepped by hand, so each position can be compared exactly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "support/FreshEngineTest.h"
#include "world/CameraNeighbours.h"
#include "world/IWorldColumn.h"
#include "world/ProductFollowCam.h"

using platform::Vector3;

namespace {

// A column that knows nothing but its newest product; the other queries answer with false, zero or
// None.
class Products : public IWorldColumn {
public:
    platform::Transform* newest = nullptr;
    bool HasFactory() const override { return false; }
    float GetTopFactoryY() const override { return 0; }
    float GetBottomFactoryY() const override { return 0; }
    FactoryType GetBottomFactoryType() const override { return FactoryType::None; }
    bool GetFloor(int, FactoryType&, float&) const override { return false; }
    bool GetTruckPosition(Vector3&) const override { return false; }
    platform::Transform* GetNewestProduct() const override { return newest; }
};

class ProductFollowCamTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        products = std::make_shared<Products>();
        // Registered before the component is created, so the column is there whenever it asks for
        // a product.
        CameraNeighbours::column(products);
        platform::GameObject* go = platform::GameObject::Create("ProductFollowCam");
        // Inactive until the camera is assigned, so that the component does not start without it.
        go->SetActive(false);
        camera = go->AddComponent<platform::Camera>();
        // Off from the start, so that an enabled camera later can only be the work of Toggle.
        camera->enabled(false);
        follow = go->AddComponent<ProductFollowCam>();
        follow->cam(camera);
        go->SetActive(true);
        // Not yet handed to the column, which lets the test begin with no product at all.
        product = platform::GameObject::Create("Product")->transform();
    }

    std::shared_ptr<Products> products;
    platform::Camera* camera = nullptr;
    ProductFollowCam* follow = nullptr;
    platform::Transform* product = nullptr;
};

}  // namespace

TEST_F(ProductFollowCamTest, ApproachesOnRealTimeThenFollowsWithinItsClamp) {
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.0f);  // its resting size from creation
    follow->Toggle(true);                               // no product yet: stays off
    EXPECT_FALSE(camera->enabled());

    products->newest = product;
    product->position({5, -8, 0});
    follow->Toggle(true);
    EXPECT_TRUE(camera->enabled());
    EXPECT_EQ(follow->target(), product);
    platform::Time::timeScale(0.0f);  // the approach runs while the game is paused
    follow->Focus(10.0f, 4.0f, 0.5f, {0, 0, -10});
    // Two frames of 0.25 s make up the 0.5 s given to Focus, so the approach has just ended.
    engine->StepFrames(2, 0.25);
    EXPECT_NEAR(camera->orthographicSize(), 4.0f, 1e-4f);
    // The product's x of 5 is held at 3, while y is taken over as it is and z stays at the given
    // -10.
    EXPECT_EQ(follow->transform()->position(), Vector3(3, -8, -10));
    EXPECT_TRUE(follow->isFollow());
    platform::Time::timeScale(1.0f);

    product->position({-4, -9, 0});
    engine->StepFrame(0.1);
    // One frame is enough to catch up once following; x -4 is held at -3, the same limit on the
    // other side.
    EXPECT_EQ(follow->transform()->position(), Vector3(-3, -9, -10));

    follow->Toggle(false);
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(follow->isFollow());
    // Switching off also lets go of the product, so the next Toggle(true) has to look it up again.
    EXPECT_EQ(follow->target(), nullptr);
    // A size set from outside, to show that a change of resolution brings the resting size back.
    camera->orthographicSize(7.0f);
    follow->OnRefreshResolution();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.0f);
}
