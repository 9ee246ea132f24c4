#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "userdata/Data.h"
#include "userdata/RecordFields.h"
#include "userdata/RushType.h"
#include "userdata/UserData.h"

namespace UserData {

// The gold rush between runs: best level, rush-manager slots and the free rush card's refill timer. The cards
// themselves are a currency; this record only times their refill.
class RushInfo : public UserData {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("goldRush", &RushInfo::goldRush),
        };
    }

    Data goldRush;

    void Init() override { RecordFields::Reset(*this); }
    void SetStartData() override { goldRush.Init(); }
    void SetEmptyData() override { goldRush.Init(); }
    void Copy(const IUserData* other) override;
    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const override;
    void ReadJson(const nlohmann::ordered_json& in) override;

    Data& GetData(RushType rushType);
    const Data& GetData(RushType rushType) const;

    void AddSlot(RushType type, int32_t idx) { GetData(type).AddSlot(idx); }
    bool HasSlot(RushType type, int32_t idx) const { return GetData(type).HasSlot(idx); }
    bool HasEmptySlot(RushType type) const { return GetData(type).HasEmptySlot(); }
    void SetManager(RushType type, int32_t idx, const std::string& manKey) { GetData(type).SetManager(idx, manKey); }
    void RemoveManager(RushType type, int32_t idx) { GetData(type).RemoveManager(idx); }
    std::optional<std::string> GetManager(RushType type, int32_t idx) const { return GetData(type).GetManager(idx); }
    bool IsPlacementManager(RushType type, const std::string& manKey) const;
    int GetTotalManCount(RushType type) const;
    int GetTotalManLv(RushType type) const;
    // Seconds to the next free card, -1 once it is due; never more than the interval.
    int GetLeftCoolTime(RushType type) const;
    // Grants every card that is due, up to the cap.
    void RefreshRushCard(RushType type);
    void SetChargeTime(RushType type);
    int GetHightLv(RushType type) const { return GetData(type).highLv; }
    void SetHightLv(RushType type, int lv) { GetData(type).highLv = lv; }
};

}  // namespace UserData
