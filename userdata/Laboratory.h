#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"

namespace UserData {

// One bought laboratory: the research it runs, since when, and the manager assigned to shorten it.
class Laboratory {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("research", &Laboratory::research),
            Field("manager", &Laboratory::manager),
            Field("startTs", &Laboratory::startTs),
        };
    }

    std::optional<std::string> research;
    std::optional<std::string> manager;
    int64_t startTs = 0;

    bool HasResearch() const { return research && !research->empty(); }
    std::string GetReserarch() const { return research.value_or(""); }
    // Starting a research takes the manager off.
    void SetResearch(const std::string& rKey, int64_t bTs);
    void SetManager(const std::string& mKey) { manager = mKey; }
    std::string GetManager() const { return manager.value_or(""); }
    void RemoveManager() { manager.reset(); }
    bool HasManager() const { return manager && !manager->empty(); }
    bool HasSameManager(const std::string& mKey) const { return manager.value_or("") == mKey; }
    void Clear();
    void Init() { Clear(); }

    // Seconds left of the running research: 0 when idle or at the research's top level, -1 once over, never more
    // than the research's time.
    int32_t GetLeftCoolTime(int64_t nowTs) const;
    bool IsCompleteResearching() const;
    bool IsReseraching() const;

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);
};

}  // namespace UserData
