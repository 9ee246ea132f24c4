#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Tessary/BigNum/BigNum.h"
#include "tables/EventRewardType.h"
#include "userdata/DicT.h"
#include "userdata/DynamicRewardPet.h"
#include "userdata/IUserData.h"
#include "userdata/PassTime.h"
#include "userdata/RecordFields.h"
#include "kinds/WorldType.h"

namespace UserData {

// The pass of the current event world: its level and experience (the event currency gained while it is open,
// also the ranking score), the rewards received on both tracks, the pets rolled, the rank reward and the clock.
class EventPass {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("passTime", &EventPass::passTime),
            Field("lv", &EventPass::lv),
            Field("exp", &EventPass::exp),
            Field("nRcvs", &EventPass::nRcvs),
            Field("pRcvs", &EventPass::pRcvs),
            Field("dPet", &EventPass::dPet),
            Field("rcvedRankReward", &EventPass::rcvedRankReward),
        };
    }

    PassTime passTime;
    int32_t lv = 0;
    Tessary::BigNum exp;
    DicT<bool> nRcvs;
    DicT<bool> pRcvs;
    DynamicRewardPet dPet;
    bool rcvedRankReward = false;

    void Init();
    // Adds experience; the levels gained.
    int AddExp(WorldType wType, const Tessary::BigNum& adder);
    int CalcLv(WorldType wType, int beforeLv);
    bool IsOpened() { return GetState() == PassState::Opened; }
    PassState GetState() { return passTime.GetState(); }
    void ReceiveRankReward() { rcvedRankReward = true; }
    DicT<bool>& GetRcvs(EventRewardType type);
    const DicT<bool>& GetRcvs(EventRewardType type) const;
    bool IsRewardRcved(const std::string& passKey, EventRewardType type) const { return GetRcvs(type).Get(passKey); }
    // A reward received already is refused (false, with a warning): a second claim grants nothing.
    bool RcvReward(const std::string& passKey, EventRewardType type);
    bool HasSamePetReward(const std::string& petKey, EventRewardType type) const;
    bool HasSamePetReward(const std::string& petKey) const;
    // The pets rolled so far, normal track first.
    std::vector<std::string> GetPets() const;
    void ClearEventMode();

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);
};

}  // namespace UserData
