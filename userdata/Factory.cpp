#include "userdata/Factory.h"

#include "userdata/RecordJson.h"

namespace UserData {

Factory::Factory(int32_t staffSlot, int32_t managerSlot, bool isActivate)
    : lv(isActivate ? 1 : 0), staffSlotCount(staffSlot), managerSlotCount(managerSlot), isActivate(isActivate) {}

void Factory::RemoveManager(const std::string& managerKey) {
    if (const auto slot = SlotOf(managerKey)) managers.Remove(*slot);
}

std::optional<std::string> Factory::GetManager(int32_t slotIndex) const {
    if (const std::string* key = managers.Find(slotIndex)) return *key;
    return std::nullopt;
}

void Factory::Activate() {
    isActivate = true;
    if (lv == 0) lv = 1;
}

std::optional<int32_t> Factory::SlotOf(const std::string& managerKey) const {
    for (const auto& [slot, key] : managers) {
        if (key == managerKey) return slot;
    }
    return std::nullopt;
}

void Factory::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const {
    namespace J = RecordJson;
    J::Write(out, "lv", lv, t);
    J::Write(out, "staffSlotCount", staffSlotCount, t);
    J::Write(out, "managerSlotCount", managerSlotCount, t);
    J::Write(out, "managers", managers, t);
    J::Write(out, "isActivate", isActivate, t);
    // A reward without a key has none: null in the save file, left out of the whole state.
    nlohmann::ordered_json stacked = nlohmann::ordered_json::object();
    const std::optional<std::string> key = reward.key.empty() ? std::nullopt : std::optional(reward.key);
    J::Write(stacked, "key", key, t);
    J::Write(stacked, "amount", reward.amount, t);
    out["reward"] = std::move(stacked);
}

void Factory::ReadJson(const nlohmann::ordered_json& in) {
    namespace J = RecordJson;
    J::Read(in, "lv", lv);
    J::Read(in, "staffSlotCount", staffSlotCount);
    J::Read(in, "managerSlotCount", managerSlotCount);
    J::Read(in, "managers", managers);
    J::Read(in, "isActivate", isActivate);
    if (const auto it = in.find("reward"); it != in.end() && !it->is_null()) {
        if (!it->is_object()) throw std::invalid_argument("not a reward object: " + std::string(it->type_name()));
        std::optional<std::string> key;
        J::Read(*it, "key", key);
        reward.key = key.value_or(std::string());
        J::Read(*it, "amount", reward.amount);
    }
}

}  // namespace UserData
