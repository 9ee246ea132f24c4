#pragma once

#include <cstdint>
#include <string>

#include "userdata/RecordFields.h"
#include "userdata/UserData.h"

namespace UserData {

// The player's user level and profit level.
class UserInfo : public UserData {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("lv", &UserInfo::lv),
            Field("profitLv", &UserInfo::profitLv),
        };
    }

    int32_t lv = 1;
    int32_t profitLv = 1;

    void Init() override { RecordFields::Reset(*this); }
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
