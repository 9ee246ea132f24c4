#pragma once

#include "userdata/EventPass.h"
#include "userdata/LevelPass.h"
#include "userdata/RecordFields.h"
#include "userdata/UserData.h"

namespace UserData {

// The player's passes: the level pass, the event pass with the event clock, and the gold-rush pass.
class Pass : public UserData {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("levelPass", &Pass::levelPass),
            Field("eventPass", &Pass::eventPass),
            Field("rushPass", &Pass::rushPass),
        };
    }

    LevelPass levelPass;
    EventPass eventPass;
    LevelPass rushPass;

    void Init() override;
    void SetStartData() override { Init(); }
    void SetEmptyData() override { Init(); }
    // Deep copies of the other's passes; fresh passes for another type (or none).
    void Copy(const IUserData* other) override;
    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const override;
    void ReadJson(const nlohmann::ordered_json& in) override;
};

}  // namespace UserData
