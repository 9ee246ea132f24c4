#pragma once

#include "platform/engine/Vector3.h"
#include "kinds/FactoryType.h"

namespace platform {
class Transform;
}

// What the world's cameras read of the factory column, the truck and the products (the unit registry answers
// it). Floor 0 is the top factory; the bottom one is the highest floor index.
class IWorldColumn {
public:
    virtual ~IWorldColumn() = default;
    // Whether the registry exists and holds any factory.
    virtual bool HasFactory() const = 0;
    // y of the top and of the bottom floor; only asked while HasFactory holds.
    virtual float GetTopFactoryY() const = 0;
    virtual float GetBottomFactoryY() const = 0;
    virtual FactoryType GetBottomFactoryType() const = 0;
    // The factory of a floor: false when the floor has none.
    virtual bool GetFloor(int floor, FactoryType& type, float& focusPointY) const = 0;
    // The truck's world position: false without a truck.
    virtual bool GetTruckPosition(platform::Vector3& position) const = 0;
    // The newest product (the last of the registry's product list); null without products.
    virtual platform::Transform* GetNewestProduct() const = 0;
};
