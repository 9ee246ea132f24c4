#pragma once

#include "world/ManagerActionBase.h"

// A manager of a sale factory: the common cycle.
class SaleManagerActionBase : public ManagerActionBase {
public:
    using ManagerActionBase::ManagerActionBase;
    void OnEnterState(ManagerState state) override { (void)state; }
};
