#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "userdata/HashDictionary.h"
#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"

namespace UserData {

// The gold rush's state between runs: the best level, the open rush-manager slots with their managers (a slot
// without an entry is closed; an open one without a manager holds none or an empty text) and the start of the
// rush card's refill interval.
class Data {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("highLv", &Data::highLv),
            Field("slots", &Data::slots),
            Field("startTs", &Data::startTs),
        };
    }

    int32_t highLv = 1;
    HashDictionary<int32_t, std::optional<std::string>> slots;
    int64_t startTs = 0;

    // A new rush opens its start slot.
    Data() { slots.Put(2, std::nullopt); }
    void Init();
    void Clear() { Init(); }
    void Copy(const Data& data);

    void AddSlot(int32_t idx);
    bool HasSlot(int32_t idx) const { return slots.ContainsKey(idx); }
    // The manager of an open slot (none or empty when it has none); none for a closed slot.
    std::optional<std::string> GetManager(int32_t idx) const;
    // A closed slot stays closed.
    void SetManager(int32_t idx, const std::string& manKey);
    void RemoveManager(int32_t idx);
    bool HasEmptySlot() const;
    void SetChargeTime(int64_t ts) { startTs = ts; }

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);
};

}  // namespace UserData
