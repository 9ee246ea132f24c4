#pragma once

#include "world/ManagerActionBase.h"

// A manager of a manufacture factory: the common cycle.
class ManufactureManagerActionBase : public ManagerActionBase {
public:
    using ManagerActionBase::ManagerActionBase;
    void OnEnterState(ManagerState state) override { (void)state; }
};
