/*
 * Keeps one factory's level, slots and seated managers, and converts its stacked reward to and
 * from JSON by hand. Managers are stored by slot, so questions by manager key go through SlotOf,
 * which scans the entries. The reward has its own writer and reader, named in Fields, so that a
 * missing key can be stored as none instead of an empty string.
 */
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
    // Keeps a level already reached; only a factory still at 0 is lifted to 1.
    if (lv == 0) lv = 1;
}

std::optional<int32_t> Factory::SlotOf(const std::string& managerKey) const {
    for (const auto& [slot, key] : managers) {
        if (key == managerKey) return slot;
    }
    return std::nullopt;
}

void Factory::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void Factory::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

void Factory::WriteReward(nlohmann::ordered_json& out, const char* name, const RewardInfo& reward, JsonTarget t) {
    // A reward without a key has none: null in the save file, left out of the whole state.
    nlohmann::ordered_json stacked = nlohmann::ordered_json::object();
    const std::optional<std::string> key = reward.key.empty() ? std::nullopt : std::optional(reward.key);
    RecordJson::Write(stacked, "key", key, t);
    RecordJson::Write(stacked, "amount", reward.amount, t);
    out[name] = std::move(stacked);
}

void Factory::ReadReward(const nlohmann::ordered_json& in, const char* name, RewardInfo& reward) {
    // An absent or null entry leaves the reward as it was, while any other non-object is refused
    // with an exception.
    if (const auto it = in.find(name); it != in.end() && !it->is_null()) {
        if (!it->is_object()) throw std::invalid_argument("not a reward object: " + std::string(it->type_name()));
        std::optional<std::string> key;
        RecordJson::Read(*it, "key", key);
        // A reward read without a key gets the empty string, the form WriteReward turns back into
        // none.
        reward.key = key.value_or(std::string());
        RecordJson::Read(*it, "amount", reward.amount);
    }
}

}  // namespace UserData
