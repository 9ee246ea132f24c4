#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "userdata/DicT.h"
#include "userdata/IUserData.h"

namespace UserData {

// A purchasable track whose rewards the screens unlock by a level: whether it was bought and which rewards were
// received.
class LevelPass {
public:
    bool hasPass = false;
    DicT<bool> rcvs;

    void Init() {
        hasPass = false;
        rcvs = DicT<bool>();
    }
    void PurchasPass() { hasPass = true; }
    bool IsRewardRcved(const std::string& passKey) const { return rcvs.Get(passKey); }
    void RcvReward(const std::string& passKey) { rcvs.Set(passKey, true); }

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);
};

}  // namespace UserData
