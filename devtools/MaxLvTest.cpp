/*
 * Works out in two ways how many level-ups curMoney buys, both starting from GetNextMoney, so that
 * key A can log them together.
 */
#include "devtools/MaxLvTest.h"

#include <cmath>

#include "Tessary/Log/LogEx.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"

double MaxLvTest::GetNextMoney() const { return curLvUpCost * std::pow(multipleCost, curLv - 1); }

MaxLvTest::Purchase MaxLvTest::ByFormula() const {
    const double first = GetNextMoney();
    const double r = multipleCost;
    Purchase p;
    // Solves the geometric sum first * (r^n - 1) / (r - 1) <= curMoney for n. With the defaults,
    // log(2.1) / log(1.11) is about 7.11, so 7 levels costing about 97.83.
    p.count = static_cast<int>(std::floor(std::log(curMoney * (r - 1.0) / first + 1.0) / std::log(r)));
    p.cost = (std::pow(r, p.count) - 1.0) * first / (r - 1.0);
    return p;
}

MaxLvTest::Purchase MaxLvTest::OneByOne() const {
    Purchase p;
    double money = curMoney;
    double price = GetNextMoney();
    while (money >= price) {
        money -= price;
        p.cost += price;
        ++p.count;
        price *= multipleCost;
    }
    return p;
}

void MaxLvTest::LogBoth() const {
    for (const Purchase& p : {ByFormula(), OneByOne()}) LogEx::L(Log::Cheat, "횟수 {0} , 비용 {1}", p.count, p.cost);
}

void MaxLvTest::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::A)) LogBoth();
}
