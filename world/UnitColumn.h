#pragma once

#include "world/IWorldColumn.h"

// The factory column as the unit registry holds it: floors from floorFactories, the truck, the product list.
// Without a registry the world reads as empty.
class UnitColumn : public IWorldColumn {
public:
    bool HasFactory() const override;
    float GetTopFactoryY() const override;
    float GetBottomFactoryY() const override;
    FactoryType GetBottomFactoryType() const override;
    bool GetFloor(int floor, FactoryType& type, float& focusPointY) const override;
    bool GetTruckPosition(platform::Vector3& position) const override;
    platform::Transform* GetNewestProduct() const override;
};
