#pragma once

#include "world/IRushManagerStatHandler.h"
#include "world/Stat.h"

// A rush manager's attack, attack interval, crit chance and damage.
class StatRushManager : public Stat {
public:
    explicit StatRushManager(IRushManagerStatHandler& manager) : Stat(manager), _manager(manager) {}

protected:
    void NewStats() override;
    void CalcStats() override;

private:
    IRushManagerStatHandler& _manager;
};
