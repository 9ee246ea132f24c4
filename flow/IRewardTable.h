#pragma once

#include <optional>
#include <string>

// What the sound service reads of a reward row: its type number and its target key.
class IRewardTable {
public:
    struct Row {
        int rewardType = 0;  // Manager 0, Gacha 1, Bigset 2, Asset 3, ETC 4, Pet 5, DinamicPet 6, Dynamic 7...
        std::string targetKey;
    };
    virtual ~IRewardTable() = default;
    virtual std::optional<Row> Get(const std::string& rewardKey) const = 0;
};
