#pragma once

#include "world/FactoryType.h"
#include "world/Unit.h"

class FactoryModel;

// A factory of the column. Factories belong to the world's scene and are never pooled.
class Factory : public Unit {
public:
    // Set on the template; decisions read the factory row's type instead.
    FactoryType type = FactoryType::None;

    // The unit's model as a factory model; none when it is another class.
    FactoryModel* factoryModel() const;
    FactoryModel* GetModel() const { return factoryModel(); }

    void OnExit() override { LeaveWorld(); }
    virtual void Reposition(int index, const platform::Vector3& pos);
};
