#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kinds/RewardInfo.h"
#include "userdata/DicT.h"
#include "userdata/Factory.h"
#include "userdata/FactorySortByAscending.h"
#include "userdata/RecordFields.h"
#include "userdata/UserData.h"
#include "kinds/FactoryType.h"
#include "kinds/WorldType.h"

namespace UserData {

// The player's factories of every world being played, by factory key; a factory's world is its table row's.
// Starting a world replaces the factories of that world's type.
class FactoryInfo : public UserData {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("facs", &FactoryInfo::facs),
        };
    }

    DicT<std::shared_ptr<Factory>> facs;

    void Init() override { RecordFields::Reset(*this); }
    void SetStartData() override {}
    void SetEmptyData() override { facs.Clear(); }
    // Takes the other's factories, sharing the objects; another type (or none) changes nothing.
    void Copy(const IUserData* other) override;
    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const override;
    void ReadJson(const nlohmann::ordered_json& in) override;

    // The factory, or none with a warning.
    std::shared_ptr<Factory> Get(const std::string& key) const;
    // The level; 1 for a factory the player does not have.
    int32_t GetLv(const std::string& key) const;

    std::shared_ptr<Factory> AddFactory(const std::string& key, bool isActivation);
    int32_t LvUp(const std::string& facKey, int32_t adder);
    int32_t ExpendStaffSlot(const std::string& facKey);
    int32_t ExpendManagerSlot(const std::string& facKey);
    int32_t GetStaffCount(const std::string& facKey) const;
    int32_t GetStaffSlotCount(const std::string& facKey) const;
    int32_t GetManagerSlotCount(const std::string& facKey) const;
    int32_t GetManagerCount(const std::string& facKey) const;
    bool HasManager(const std::string& facKey) const;
    bool HasEmptySlot(const std::string& facKey) const;
    std::optional<std::string> GetManager(const std::string& facKey, int32_t slotIndex) const;
    // Moves the manager into the slot: the slot it sat in empties, and whoever sat in the target leaves.
    void PlaceManager(const std::string& facKey, int32_t slotIndex, const std::string& managerKey);
    // Writes the slot without vacating the manager's old one.
    void _PlaceManager(const std::string& facKey, int32_t slotIndex, const std::string& managerKey);
    void RemoveManager(const std::string& facKey, int32_t slotIndex);
    void RemoveManager(const std::string& facKey, const std::string& managerKey);
    bool IsPlacedManager(const std::string& manKey) const { return GetManagerPlaceFactory(manKey).has_value(); }
    std::optional<std::string> GetManagerPlaceFactory(const std::string& manKey) const;
    int32_t GetPlaceManagerSlotIndx(const std::string& manKey) const;
    bool IsActivation(const std::string& facKey) const;
    void Activate(const std::string& facKey);

    void OnNewWorld(const std::string& worldKey);
    void RemoveFactories(WorldType targetWorldType);
    std::optional<std::string> GetNextDeactiveFactory(const std::string& worldKey) const;
    int32_t GetTotalStaffPlacedCount() const;
    int32_t GetTotalManagerPlacedCount(FactoryType facType) const;

    // The keys of one world type's factories. The list is the record's own and is refilled by the next call of
    // any of these; a caller that keeps keys copies them.
    const std::vector<std::string>& GetFacKeys(WorldType worldType, bool isSorted);
    const std::vector<std::string>& GetFacKeys(const std::string& worldKey, bool isSorted);
    const std::vector<std::string>& _GetFacKeys(WorldType worldType);
    const std::vector<std::string>& _GetFacKeysWithSort(WorldType worldType);

    void StackReward(const std::string& facKey, const RewardInfo& reward);
    RewardInfo GetRewardInfo(const std::string& facKey) const;
    void ClearStackReward(const std::string& facKey);

    // Drops the factories whose keys the tables no longer have.
    void OnVersionChanged(const std::string& newVersion);

private:
    // The factory; a key without one is an error (after Get's warning).
    Factory& Need(const std::string& key) const;

    std::vector<std::string> _cFacs;
    FactorySortByAscending _sorter;
};

}  // namespace UserData
