#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kinds/ManagerGrade.h"
#include "userdata/DicT.h"
#include "userdata/Manager.h"
#include "userdata/RecordFields.h"
#include "userdata/UserData.h"
#include "kinds/FactoryType.h"
#include "kinds/WorldType.h"

namespace UserData {

// The manager cards the player owns, of every world; where they work is kept by the factory, laboratory and
// gold-rush records.
class ManagerInfo : public UserData {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("mans", &ManagerInfo::mans),
        };
    }

    DicT<std::shared_ptr<Manager>> mans;

    void Init() override { RecordFields::Reset(*this); }
    void SetStartData() override {}
    void SetEmptyData() override { mans.Clear(); }
    // Takes the other's cards, sharing the objects; another type (or none) changes nothing.
    void Copy(const IUserData* other) override;
    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const override;
    void ReadJson(const nlohmann::ordered_json& in) override;

    // The card; none when not owned.
    std::shared_ptr<Manager> Get(const std::string& key) const;
    bool HasCard(const std::string& key) const { return Get(key) != nullptr; }
    // Owned: its level; not owned: the level its card would start at.
    int32_t GetLv(const std::string& key) const;
    int32_t GetCount(const std::string& key) const;
    std::shared_ptr<Manager> AddManager(const std::string& key, int32_t count);
    int32_t AddLv(const std::string& key, int32_t adder);
    void LvUp(const std::string& manKey, int32_t reqCount);

    // The lists below are the record's one list, refilled by the next call of any of them (and of the counts
    // built on them); a caller that keeps keys copies them.
    const std::vector<std::string>& GetManagers(WorldType worldType);
    // Of the factory type too, unless it is None.
    const std::vector<std::string>& GetManagers(WorldType worldType, FactoryType facType);
    const std::vector<std::string>& GetManagers(ManagerGrade grade, WorldType worldType);
    // Of exactly that factory type, sitting in no factory slot.
    const std::vector<std::string>& GetNonEquipManagers(WorldType worldType, FactoryType facType);
    int32_t GetUserManagerKindCount(WorldType worldType);
    int32_t GetKindCount() const { return mans.Count(); }
    int32_t GetHighestLv(WorldType worldType, FactoryType facType);
    // Keys the player does not own count as none.
    int32_t GetHighestLv(const std::vector<std::string>& manKeys) const;
    int32_t GetHighestLvWithoutWorldType(FactoryType facType) const;
    bool HasLvUpPossibleManager(WorldType worldType);
    // Takes the world type's cards away; the removed keys, in the order they were held.
    std::vector<std::string> ClearEventMode(WorldType wType);

private:
    template <typename Keep>
    const std::vector<std::string>& Fill(Keep&& keep);

    std::vector<std::string> tempKeys;
};

}  // namespace UserData
