#pragma once

#include <cstdint>
#include <string>

#include "userdata/UserData.h"

namespace UserData {

// The player's user level and profit level.
class UserInfo : public UserData {
public:
    UserInfo() { Init(); }

    int32_t lv = 1;
    int32_t profitLv = 1;

    void Init() override {
        lv = 1;
        profitLv = 1;
    }
    void SetStartData() override { Init(); }
    void SetEmptyData() override { Init(); }
    void Copy(const IUserData* other) override;
    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const override;
    void ReadJson(const nlohmann::ordered_json& in) override;

    void ProfitLvUp(int32_t adder) { profitLv += adder; }
    // A new main world sets the user level to the world's; event worlds leave it.
    void OnNewWorld(const std::string& worldKey);
};

}  // namespace UserData
