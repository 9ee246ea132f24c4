#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "kinds/RewardInfo.h"
#include "userdata/HashDictionary.h"
#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"

namespace UserData {

// The player's state of one factory: level (0 until bought), open slots, who sits in which manager slot, and the
// reward the pachinko factory stacks while it runs.
class Factory {
public:
    Factory() = default;
    Factory(int32_t staffSlot, int32_t managerSlot, bool isActivate);

    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("lv", &Factory::lv),
            Field("staffSlotCount", &Factory::staffSlotCount),
            Field("managerSlotCount", &Factory::managerSlotCount),
            Field("managers", &Factory::managers),
            Field("isActivate", &Factory::isActivate),
            Field("reward", &Factory::reward).Stored(&Factory::WriteReward, &Factory::ReadReward),
        };
    }

    int32_t lv = 0;
    int32_t staffSlotCount = 0;
    int32_t managerSlotCount = 0;
    // Slot index to manager key; an empty slot has no entry.
    HashDictionary<int32_t, std::string> managers;
    bool isActivate = false;
    RewardInfo reward;

    int32_t LvUp(int32_t adder) { return lv += adder; }
    void SetLv(int32_t value) { lv = value; }
    int32_t ExpendStaffSlot() { return ++staffSlotCount; }
    int32_t ExpendManagerSlot() { return ++managerSlotCount; }
    int32_t GetStaffCount() const { return staffSlotCount; }
    void PlaceManager(int32_t slotIndex, const std::string& managerKey) { managers.Put(slotIndex, managerKey); }
    void RemoveManager(int32_t slotIndex) { managers.Remove(slotIndex); }
    // Empties the slot that holds the manager; nothing when none does.
    void RemoveManager(const std::string& managerKey);
    bool HasPlacedManager(const std::string& managerKey) const { return SlotOf(managerKey).has_value(); }
    bool IsManagerSlotEmpty(int32_t slotIndex) const { return !managers.ContainsKey(slotIndex); }
    bool HasEmptySlot() const { return managers.Count() < managerSlotCount; }
    std::optional<std::string> GetManager(int32_t slotIndex) const;
    // Bought: it runs, at level 1 at least.
    void Activate();
    int32_t GetManagerCount() const { return managers.Count(); }
    // The slot that holds the manager, if any.
    std::optional<int32_t> SlotOf(const std::string& managerKey) const;

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);

private:
    // The stacked reward is stored as its key (null when it has none) and its amount.
    static void WriteReward(nlohmann::ordered_json& out, const char* name, const RewardInfo& reward, JsonTarget t);
    static void ReadReward(const nlohmann::ordered_json& in, const char* name, RewardInfo& reward);
};

}  // namespace UserData
