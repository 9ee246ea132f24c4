#pragma once

#include "world/IManagerStatHandler.h"
#include "world/Stat.h"

// A placed manager's attack, attack interval, crit chance and damage, and its main-stat factors.
class StatManager : public Stat {
public:
    explicit StatManager(IManagerStatHandler& manager) : Stat(manager), _manager(manager) {}

protected:
    void NewStats() override;
    void CalcStats() override;

private:
    IManagerStatHandler& _manager;
};
