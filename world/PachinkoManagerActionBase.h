#pragma once

#include "world/ManagerActionBase.h"

// A manager of a pachinko factory: the common cycle.
class PachinkoManagerActionBase : public ManagerActionBase {
public:
    using ManagerActionBase::ManagerActionBase;
    void OnEnterState(ManagerState state) override { (void)state; }
};
