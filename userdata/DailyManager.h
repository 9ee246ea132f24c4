#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "userdata/DicT.h"
#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"
#include "kinds/WorldType.h"

namespace UserData {

// A daily manager shop: today's managers with the number bought of each, rolled anew after the daily reset.
class DailyManager {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("datas", &DailyManager::datas),
            Field("ts", &DailyManager::ts),
        };
    }

    class Data {
    public:
        // The members as stored, in file order.
        static constexpr auto Fields() {
            return std::tuple{
                Field("bc", &Data::bc),
            };
        }

        int32_t bc = 0;
        void AddBc(int32_t amount) { bc += amount; }
        void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
        void ReadJson(const nlohmann::ordered_json& in);
    };

    DicT<std::shared_ptr<Data>> datas;
    int64_t ts = 0;

    // Today's managers, rolled first when the daily reset since the last roll has passed.
    std::vector<std::string> GetManagers(WorldType wType);
    // Rolls today's list again; the roll time stays.
    void Reset(WorldType wType);
    // The entry of a listed manager; none, with an error, for one not on today's list.
    std::shared_ptr<Data> GetData(const std::string& manKey) const;
    int32_t GetBc(const std::string& manKey) const;
    void AddBc(const std::string& manKey, int32_t amount);
    void Init() { Clear(); }
    void Clear() { RecordFields::Reset(*this); }

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);
};

}  // namespace UserData
