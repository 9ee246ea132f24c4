#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "userdata/DicT.h"
#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"

namespace UserData {

// A purchasable track whose rewards the screens unlock by a level: whether it was bought and which rewards were
// received.
class LevelPass {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("hasPass", &LevelPass::hasPass),
            Field("rcvs", &LevelPass::rcvs),
        };
    }

    bool hasPass = false;
    DicT<bool> rcvs;

    void Init() { RecordFields::Reset(*this); }
    void PurchasPass() { hasPass = true; }
    bool IsRewardRcved(const std::string& passKey) const { return rcvs.Get(passKey); }
    void RcvReward(const std::string& passKey) { rcvs.Set(passKey, true); }

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);
};

}  // namespace UserData
