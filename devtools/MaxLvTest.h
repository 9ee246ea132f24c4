#pragma once

#include "platform/engine/Component.h"

// A probe of the "buy as many levels as the money pays" sum: key A logs the count and cost worked out in closed form,
// then by buying one level at a time, so the two can be compared.
class MaxLvTest : public platform::Component {
public:
    int curLv = 1;
    float curMoney = 100.0f;
    float curLvUpCost = 10.0f;
    float multipleCost = 1.11f;

    struct Purchase {
        int count = 0;
        double cost = 0.0;
    };
    Purchase ByFormula() const;
    Purchase OneByOne() const;
    // The price of the level after curLv.
    double GetNextMoney() const;

    void Update() override;
    void LogBoth() const;
};
