#pragma once

#include <memory>
#include <string>

#include "userdata/DicT.h"
#include "userdata/RecordFields.h"
#include "userdata/Research.h"
#include "userdata/UserData.h"

namespace UserData {

// The level of every research the player has discovered.
class ResearchInfo : public UserData {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("researches", &ResearchInfo::researches),
        };
    }

    DicT<std::shared_ptr<Research>> researches;

    void Init() override { RecordFields::Reset(*this); }
    void SetStartData() override { researches.Clear(); }
    void SetEmptyData() override { researches.Clear(); }
    void Copy(const IUserData* other) override;
    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const override;
    void ReadJson(const nlohmann::ordered_json& in) override;

    std::shared_ptr<Research> Get(const std::string& key) const { return researches.Get(key); }
    int32_t GetLv(const std::string& key) const;
    bool HasResearch(const std::string& key) const { return researches.ContainsKey(key); }
    // Discovers a research at level 0; a discovered one is an error.
    void AddNew(const std::string& key) { researches.Add(key, std::make_shared<Research>()); }
    // The research must be discovered.
    void LvUp(const std::string& key, int32_t adder);
    int32_t GetTotalLv() const;
    void AllRemoveRes() { researches.Clear(); }
};

}  // namespace UserData
