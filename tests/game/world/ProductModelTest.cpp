/*
 * Walks one ProductModel along its way points: SetNextFactory hands it a way, GetDestination gives
 * the point to head for, and OnMoveComplete moves on and tells what the arrival meant. The same
 * model takes several ways within a test, so each SetNextFactory call has to clear what the last
 * way left behind.
 */
#include "world/ProductModel.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "support/FreshEngineTest.h"
#include "world/Factory.h"

using GameUnit::ProductModel;
using platform::Vector3;

namespace {

// The model alone, handed its floors by hand as its controller would: it reads no unit and no floor.
class ProductModelTest : public testsupport::FreshEngineTest {
protected:
    static FactoryWayInfo ProductModelWay(std::initializer_list<Vector3> points) {
        FactoryWayInfo way;
        way.wayPoints = std::vector<Vector3>(points);
        return way;
    }
    ProductModel model{platform::WeakRef<Unit>(), "Product_Gold_1", "World_1_1"};
};

}  // namespace

TEST_F(ProductModelTest, ItHeadsForEachWayPointInTurnAndWaitsWhereItIsWithoutAWay) {
    // Lies on neither way point, so a result equal to it can only be the fallback to the caller's
    // position.
    const Vector3 here(7, 8, 0);
    EXPECT_EQ(model.GetDestination(here), here) << "no floor yet";
    const FactoryWayInfo way = ProductModelWay({Vector3(1, 0, 0), Vector3(2, 0, 0)});
    model.SetNextFactory(platform::WeakRef<Factory>(), &way, false);
    EXPECT_EQ(model.GetDestination(here), Vector3(1, 0, 0));
    EXPECT_EQ(model.OnMoveComplete(), ProductModel::ArrivedType::None);
    EXPECT_EQ(model.GetDestination(here), Vector3(2, 0, 0));
    EXPECT_EQ(model.OnMoveComplete(), ProductModel::ArrivedType::LastWayPoint);
    EXPECT_EQ(model.GetDestination(here), here) << "past the last point";
    // Two arrivals have left the index past the end; a null way has to bring it back to 0 as well
    // as drop the points.
    model.SetNextFactory(platform::WeakRef<Factory>(), nullptr, false);
    EXPECT_EQ(model.curWayIdx(), 0);
    EXPECT_FALSE(model.wayInfo().wayPoints.has_value()) << "a floor with no way yet clears the old one";
}

// Only the last point of a packing floor that is still in the world packs the product.
TEST_F(ProductModelTest, TheLastPointPacksOnlyOnAPackingFloorThatStillLives) {
    struct Case {
        const char* name;
        bool isPacker;
        bool floorLeft;
        ProductModel::ArrivedType arrived;
    };
    const Case cases[] = {
        {"a packing floor", true, false, ProductModel::ArrivedType::ArrivedPacker},
        {"a floor that does not pack", false, false, ProductModel::ArrivedType::LastWayPoint},
        {"a packing floor that left the world", true, true, ProductModel::ArrivedType::LastWayPoint},
    };
    for (const Case& c : cases) {
        auto* floor = Place<Factory>("Floor");
        const FactoryWayInfo way = ProductModelWay({Vector3(1, 0, 0)});
        // The index must restart here, or the single point would already be behind the model after
        // the first case.
        model.SetNextFactory(floor, &way, c.isPacker);
        EXPECT_EQ(model.curFactory().get(), floor) << c.name;
        if (c.floorLeft) {
            platform::Object::Destroy(floor->gameObject());
            // The step lies between the destroy and the arrival, so a floor handed over alive is
            // gone when the model arrives. The packer flag is still true, so only the missing
            // floor can change the result.
            engine->StepFrame();
        }
        EXPECT_EQ(model.OnMoveComplete(), c.arrived) << c.name;
    }
}
