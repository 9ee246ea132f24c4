#pragma once

#include "world/IRushStatHandler.h"
#include "world/Stat.h"

// The gold rush building's tap and dismantle attack.
class StatRush : public Stat {
public:
    explicit StatRush(IRushStatHandler& rush) : Stat(rush), _rush(rush) {}

    void SetDirty() override { Stat::SetDirty(); }

protected:
    void NewStats() override;
    void CalcStats() override;

private:
    IRushStatHandler& _rush;
};
