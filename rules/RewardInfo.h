#pragma once

#include <string>
#include <utility>

#include "Tessary/BigNum/BigNum.h"

// One reward: a Reward table key and an amount. Table rows build theirs once, when their table loads.
struct RewardInfo {
    std::string key;
    Tessary::BigNum amount;

    // Builds one without side effects.
    static RewardInfo New(std::string key, Tessary::BigNum amount) { return RewardInfo{std::move(key), amount}; }

    // Takes the other's key and adds its amount.
    void Add(const RewardInfo& info) {
        key = info.key;
        amount += info.amount;
    }
    // Amount to zero; the key stays.
    void Clear() { amount = Tessary::BigNum(); }
};
