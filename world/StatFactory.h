#pragma once

#include "world/IFactoryStatHandler.h"
#include "world/Stat.h"

// A factory's stat set: its power, delays and the placed managers' modifiers, from its row at its level and
// evolution, the profit level, research, the booster, packages and pets.
class StatFactory : public Stat {
public:
    explicit StatFactory(IFactoryStatHandler& factory) : Stat(factory), _factory(factory) {}

    void SetDirty() override { Stat::SetDirty(); }

protected:
    void NewStats() override;
    void CalcStats() override;

private:
    IFactoryStatHandler& _factory;
};
