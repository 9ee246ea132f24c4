/*
 * Keeps the player's bought laboratories by key and passes each operation on to the Laboratory
 * found there. Operations on one laboratory go through Need, which throws for an unknown key,
 * while the searches over all of them skip null entries. Two hooks look at other user records: one
 * adds the package laboratory, the other starts the experiment late.
 */
#include "userdata/LaboratoryInfo.h"

#include <stdexcept>

#include "core/time/TimeMan.h"
#include "userdata/IProgressRules.h"
#include "userdata/IProgressTables.h"
#include "userdata/PlayInfo.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/RecordJson.h"
#include "userdata/RewardEtc.h"
#include "userdata/UserConfig.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UserData {

void LaboratoryInfo::Init() { RecordFields::Reset(*this); }

void LaboratoryInfo::SetStartData() { RecordFields::Reset(*this); }

void LaboratoryInfo::Copy(const IUserData* other) {
    const auto* from = dynamic_cast<const LaboratoryInfo*>(other);
    if (from) RecordFields::Copy(*this, *from);
}

void LaboratoryInfo::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const {
    RecordJson::WriteFields(*this, out, t);
}

void LaboratoryInfo::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

// Const yet returns a mutable laboratory: the map holds shared pointers, so constness stops at the
// pointer. A key held with a null pointer throws just like a missing one.
Laboratory& LaboratoryInfo::Need(const std::string& key) const {
    const auto* lab = labs.Find(key);
    if (!lab || !*lab) throw std::out_of_range("no laboratory bought under the key " + key);
    return **lab;
}

void LaboratoryInfo::AddLaboratory(const std::string& key) {
    // Adding a key twice keeps the existing laboratory, so its running research and manager are
    // not lost.
    if (!labs.ContainsKey(key)) labs.Set(key, std::make_shared<Laboratory>());
}

void LaboratoryInfo::SetResearch(const std::string& lKey, const std::string& rKey) {
    Need(lKey).SetResearch(rKey, TimeMan::NowJs());
}

bool LaboratoryInfo::IsManagerPlaced(const std::string& manKey) const {
    for (const auto& [key, lab] : labs) {
        if (lab && lab->HasSameManager(manKey)) return true;
    }
    return false;
}

// Stops at the first match, so it relies on a manager sitting in at most one laboratory.
void LaboratoryInfo::RemoveManager(const std::string& manKey) {
    for (const auto& [key, lab] : labs) {
        if (lab && lab->HasSameManager(manKey)) {
            lab->RemoveManager();
            return;
        }
    }
}

int32_t LaboratoryInfo::GetLeftCoolTime(const std::string& labKey) const {
    return Need(labKey).GetLeftCoolTime(TimeMan::NowJs());
}

bool LaboratoryInfo::HasCompleteResearch() const {
    // One reading of the clock serves the whole loop, so all laboratories are judged at the same
    // moment.
    const int64_t now = TimeMan::NowJs();
    for (const auto& [key, lab] : labs) {
        if (lab && lab->HasResearch() && lab->GetLeftCoolTime(now) < 1) return true;
    }
    return false;
}

bool LaboratoryInfo::HasEmptyLab() const {
    for (const auto& [key, lab] : labs) {
        if (lab && !lab->HasResearch()) return true;
    }
    return false;
}

void LaboratoryInfo::RefreshPackageLabPurchased() {
    const UserDataCore* core = User::data();
    if (!core || !core->rewardEtc()->HasPackageLabo()) return;
    const std::string key = ProgressNeighbours::Tables().GetPackageLabKey();
    // Once the laboratory is held, later calls stop here and leave labManAuto alone, so a player
    // who switches it off afterwards is not overruled.
    if (key.empty() || labs.ContainsKey(key)) return;
    AddLaboratory(key);
    // The package brings automatic assignment with it: switched on, never toggled, so a player who had it on
    // already keeps it on.
    User::data()->userConfig()->labManAuto = true;
}

void LaboratoryInfo::OnVersionChanged(const std::string&) {
    const UserDataCore* core = User::data();
    // A nonzero startTs means the experiment already runs, and restarting it would lose its start
    // time. With no unlocks recorded there is nothing to catch up on.
    if (!core || experiment.startTs != 0 || core->playInfo()->unlocks.empty()) return;
    if (core->playInfo()->IsUnlocked(ProgressNeighbours::Tables().GetLaboratoryUnlockKey())) {
        experiment.StartExperiment(TimeMan::NowJs());
    }
}

}  // namespace UserData
