#pragma once

#include <cstdint>
#include <string>

#include "Tessary/Util/EnumNames.h"
#include "userdata/RecordFields.h"
#include "userdata/UserData.h"

namespace UserData {

// How a factory's level-up button buys: one level, or as many as the money reaches up to the next evolution.
enum class LvUpType : int32_t { x1 = 0, xMax = 1 };
TESSARY_ENUM(LvUpType, x1, xMax)

// The player's settings and a few one-time answers.
class UserConfig : public UserData {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("version", &UserConfig::version),
            Field("termsAgree", &UserConfig::termsAgree),
            Field("hasReview", &UserConfig::hasReview),
            Field("lvUpState", &UserConfig::lvUpState),
            Field("pushNoti", &UserConfig::pushNoti),
            Field("manTalk", &UserConfig::manTalk),
            Field("labManAuto", &UserConfig::labManAuto),
            Field("onlineTs", &UserConfig::onlineTs),
        };
    }

    // A new player was last online now.
    UserConfig();

    std::string version;
    bool termsAgree = false;
    bool hasReview = false;
    LvUpType lvUpState = LvUpType::x1;
    bool pushNoti = true;
    bool manTalk = true;
    bool labManAuto = false;
    int64_t onlineTs = 0;

    void Init() override;
    void SetStartData() override { Init(); }
    void SetEmptyData() override { Init(); }
    // Another type (or none) changes nothing.
    void Copy(const IUserData* other) override;
    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const override;
    void ReadJson(const nlohmann::ordered_json& in) override;

    void ToggleLvUpState();
    void ToggleLabManAuto() { labManAuto = !labManAuto; }
    void SetReview() { hasReview = true; }
    void SaveOnline();
    void UpdateVersion(const std::string& value) {
        if (version != value) version = value;
    }
};

}  // namespace UserData
