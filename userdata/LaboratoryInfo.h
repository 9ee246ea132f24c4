#pragma once

#include <memory>
#include <string>

#include "userdata/DicT.h"
#include "userdata/Experiment.h"
#include "userdata/Laboratory.h"
#include "userdata/RecordFields.h"
#include "userdata/UserData.h"

namespace UserData {

// The player's laboratories (only bought ones have an entry) and the lab-point experiment. Operations on one
// laboratory need it to exist: callers pass keys of bought laboratories.
class LaboratoryInfo : public UserData {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("labs", &LaboratoryInfo::labs),
            Field("experiment", &LaboratoryInfo::experiment),
        };
    }

    DicT<std::shared_ptr<Laboratory>> labs;
    Experiment experiment;

    void Init() override;
    void SetStartData() override;
    void SetEmptyData() override { SetStartData(); }
    // Takes the other's laboratories, sharing the objects, and a copy of its experiment; another type (or none)
    // changes nothing.
    void Copy(const IUserData* other) override;
    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const override;
    void ReadJson(const nlohmann::ordered_json& in) override;

    void AddLaboratory(const std::string& key);
    bool HasLaboratory(const std::string& key) const { return labs.ContainsKey(key); }
    std::shared_ptr<Laboratory> Get(const std::string& key) const { return labs.Get(key); }
    std::string GetResearch(const std::string& key) const { return Need(key).GetReserarch(); }
    std::string GetManager(const std::string& key) const { return Need(key).GetManager(); }
    bool HasManager(const std::string& labKey) const { return Need(labKey).HasManager(); }
    void SetManager(const std::string& key, const std::string& manKey) { Need(key).SetManager(manKey); }
    void SetResearch(const std::string& lKey, const std::string& rKey);
    bool IsManagerPlaced(const std::string& manKey) const;
    void RemoveManager(const std::string& manKey);
    int32_t GetLeftCoolTime(const std::string& labKey) const;
    bool IsCompleteResearching(const std::string& key) const { return Need(key).IsCompleteResearching(); }
    bool HasCompleteResearch() const;
    bool HasEmptyLab() const;
    // Adds the package laboratory once its perk is owned, and turns automatic assignment on with it.
    void RefreshPackageLabPurchased();
    void AllRemoveLabs() { labs.Clear(); }
    // Starts the experiment for a player who opened the laboratory before the experiment existed.
    void OnVersionChanged(const std::string& curVersion);

private:
    Laboratory& Need(const std::string& key) const;
};

}  // namespace UserData
