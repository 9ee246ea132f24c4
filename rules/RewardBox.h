#pragma once

#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "kinds/Contents.h"
#include "rules/RewardInfo.h"
#include "userdata/HashDictionary.h"

// The rewards of one grant: display lists by kind (one entry per reward key) and grant maps by target (one
// summed amount per target), the cards new to the player, granted once with ToUserData and then shown.
class RewardBox {
public:
    std::vector<RewardInfo> rManagers;
    std::vector<RewardInfo> rAssets;
    std::vector<RewardInfo> rBigsets;
    std::vector<RewardInfo> rEtcs;
    std::vector<RewardInfo> rPets;
    std::vector<std::string> newCards;
    UserData::HashDictionary<std::string, int> managers;
    UserData::HashDictionary<std::string, int> pets;
    UserData::HashDictionary<std::string, int> asset;               // AssetKind name to amount
    UserData::HashDictionary<std::string, Tessary::BigNum> bigset;  // BigsetKind name to amount
    UserData::HashDictionary<std::string, int> etcs;

    RewardBox() = default;
    RewardBox(const RewardBox& other) = default;
    RewardBox& operator=(const RewardBox& other) = default;
    void Copy(const RewardBox& other) { *this = other; }

    // A key without a row (or the empty key of a pet reward that found no pet) is logged and skipped; a pet or
    // other picked reward that was not resolved before is refused (std::out_of_range).
    RewardBox& Add(const RewardInfo& info) { return Add(info.key, info.amount); }
    RewardBox& Add(const std::string& rewardKey, const Tessary::BigNum& amount);
    RewardBox& Add(const std::vector<RewardInfo>& infos);

    // Grants managers, pets, currencies, wallets and perks in that order, sends the refresh messages of what
    // changed and saves (an empty box saves too). The box keeps its contents for the popup that shows it.
    void ToUserData(Contents contents);

    // The display lists in the order the reward screens show them: managers, pets, others, currencies, wallets.
    std::vector<RewardInfo> GetDisplayRewards() const;
    bool IsEmpty() const;

private:
    void InsertManager(const RewardInfo& adder) { Insert(rManagers, adder); }
    void InsertPet(const RewardInfo& adder) { Insert(rPets, adder); }
    void InsertBigsets(const RewardInfo& adder) { Insert(rBigsets, adder); }
    void InsertAssets(const RewardInfo& adder) { Insert(rAssets, adder); }
    void InsertETC(const RewardInfo& adder) { Insert(rEtcs, adder); }
    static void Insert(std::vector<RewardInfo>& list, const RewardInfo& adder);
    void CheckNewManager(const std::string& manKey);
    void CheckNewPet(const std::string& petKey);
    void Unpack(const std::string& gachaKey, int amount);
    void InsertAdditionalReward(const std::string& rewardKey);
};
