/*
 * Checks that UnitColumn answers from the units registered at the moment of the call. One column
 * object is asked first in an empty world and again after factories, a truck and products have
 * entered, without being told of the change, so an answer kept from the first round would fail.
 */
#include "world/UnitColumn.h"

#include <gtest/gtest.h>

#include "platform/engine/Transform.h"
#include "support/WorldUnits.h"
#include "world/DismantleFactory.h"
#include "world/ManufactureFactory.h"
#include "world/ProduceFactory.h"
#include "world/Product.h"
#include "world/Truck.h"

using platform::Vector3;

namespace {

class UnitColumnTest : public testsupport::WorldTest {};

}  // namespace

TEST_F(UnitColumnTest, ReadsTheFloorsTheTruckAndTheNewestProductFromTheRegistry) {
    UnitColumn column;
    EXPECT_FALSE(column.HasFactory());
    FactoryType type = FactoryType::None;
    float y = 0.0f;
    EXPECT_FALSE(column.GetFloor(0, type, y));
    Vector3 truck;
    EXPECT_FALSE(column.GetTruckPosition(truck));
    EXPECT_EQ(column.GetNewestProduct(), nullptr);

    auto* dismantle = EnterFactory<DismantleFactory>("Factory_1_1_1", 0);
    (void)EnterFactory<ProduceFactory>("Factory_1_1_2", 1);
    auto* hammer = EnterFactory<ManufactureFactory>("Factory_1_1_3", 2);
    dismantle->transform()->position({0, 4, 0});
    hammer->transform()->position({0, -6, 0});
    ASSERT_TRUE(column.HasFactory());
    EXPECT_FLOAT_EQ(column.GetTopFactoryY(), 4.0f);
    EXPECT_FLOAT_EQ(column.GetBottomFactoryY(), -6.0f);
    EXPECT_EQ(column.GetBottomFactoryType(), FactoryType::Manufacture);
    // Floor numbers skip the produce factory: it entered second, yet floor 1 is the manufacture
    // factory and floor 2 does not exist.
    ASSERT_TRUE(column.GetFloor(1, type, y));
    EXPECT_EQ(type, FactoryType::Manufacture);
    EXPECT_FALSE(column.GetFloor(2, type, y));

    auto* truckUnit = Enter<Truck>("Truck", Unit::Kind::Truck);
    truckUnit->transform()->position({2, -9, 0});
    ASSERT_TRUE(column.GetTruckPosition(truck));
    EXPECT_EQ(truck, Vector3(2, -9, 0));
    (void)Enter<GameUnit::Product>("Product_1", Unit::Kind::Product);
    auto* newest = Enter<GameUnit::Product>("Product_2", Unit::Kind::Product);
    // Both products are present, and the one that entered last is the one returned.
    EXPECT_EQ(column.GetNewestProduct(), newest->transform());
}
