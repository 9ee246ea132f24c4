/*
 * Stores pass progress and the rewards rolled for it. DynamicReward maps a pass key to a reward
 * key and fixes it at the first roll, while DynamicRewardPet keeps one such map for the normal and
 * one for the premium track.
 */
#include "Tessary/Log/LogEx.h"
#include "userdata/DynamicReward.h"
#include "userdata/DynamicRewardPet.h"
#include "userdata/LevelPass.h"
#include "userdata/RecordJson.h"

// The small pieces of the pass record: the level pass and the rolled pet rewards.
namespace UserData {

void LevelPass::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void LevelPass::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

void DynamicReward::Set(const std::string& passKey, const std::string& rewardKey) {
    // A reward once set stays, so a second roll for the same pass key is logged and dropped. A
    // held empty string counts as not set and may be replaced.
    if (const auto* held = rewards.Find(passKey); held && !held->empty()) {
        LogEx::E(Log::to, "이미 해당 리워드가 세팅 되어있음");
        return;
    }
    rewards.Set(passKey, rewardKey);
}

// Gives nullopt only for a missing key; a held empty string comes back as it is.
std::optional<std::string> DynamicReward::Get(const std::string& passKey) const {
    if (const auto* held = rewards.Find(passKey)) return *held;
    return std::nullopt;
}

bool DynamicReward::HasSameValue(const std::string& target) const {
    for (const auto& [key, value] : rewards) {
        if (value == target) return true;
    }
    return false;
}

void DynamicReward::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const {
    RecordJson::WriteFields(*this, out, t);
}

void DynamicReward::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

DynamicReward& DynamicRewardPet::GetData(EventRewardType type) {
    switch (type) {
        case EventRewardType::Normal:
            return normal;
        case EventRewardType::Premium:
            return premium;
    }
    throw std::out_of_range("type");
}

const DynamicReward& DynamicRewardPet::GetData(EventRewardType type) const {
    // The other overload only picks a member and changes nothing, so casting const away leaves the
    // object untouched, and the result is const again.
    return const_cast<DynamicRewardPet*>(this)->GetData(type);
}

void DynamicRewardPet::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const {
    RecordJson::WriteFields(*this, out, t);
}

void DynamicRewardPet::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

}  // namespace UserData
