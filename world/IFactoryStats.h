#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "world/STAT.h"

class FactoryModel;
class Manager;

// The factory stat set as the factories read it: its figures, its recomputation, and the level-up price factors
// of the placed managers and the research.
class IFactoryStats {
public:
    virtual ~IFactoryStats() = default;
    virtual Tessary::BigNum GetBig(const FactoryModel& model, STAT stat) const = 0;
    virtual float GetFloat(const FactoryModel& model, STAT stat) const = 0;
    // Recomputed at once.
    virtual void CalcStats(FactoryModel& model) = 0;
    // Recomputed on the next read.
    virtual void SetDirty(FactoryModel& model) = 0;
    // The stat set of a manager placed in the factory, recomputed at once.
    virtual void CalcManagerStats(Manager& manager) = 0;
    // The placed managers' level-up cost factor (1 without managers).
    virtual Tessary::BigNum GetManagersLvUpCost(const std::string& facKey) const = 0;
    // The research factor of the factory's level-up price (1 without such research, and outside the main world).
    virtual float GetResearchLvUpCost(const std::string& facKey) const = 0;
};
