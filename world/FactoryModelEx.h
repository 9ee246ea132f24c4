#pragma once

#include <memory>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "kinds/FactoryType.h"

class Factory;
class FactoryModel;

// Makes the model class of a factory kind, and prices its level-ups.
class FactoryModelEx {
public:
    // None, logged, for a type outside Dismantle to Pachinko.
    static std::unique_ptr<FactoryModel> Generate(Factory* factory, int index, FactoryType type,
                                                  const std::string& worldKey, const std::string& factoryKey);
    static Tessary::BigNum GetLvUpCost(const FactoryModel& model, int upCount);
};
