#pragma once

#include <string>

#include "rules/CondiInfo.h"

// The condition manager as the facade's grants and spends reach it: each raised condition in turn, and a card
// gained.
class IRecordConditions {
public:
    virtual ~IRecordConditions() = default;
    virtual void Raise(const CondiInfo& condition) = 0;
    virtual void OnGetManager(const std::string& managerKey, int count) = 0;
};
