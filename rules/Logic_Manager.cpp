/*
 * Decides whether a manager can go up a level by setting the player's level, cards and currency
 * against the Managers and ManagerUp tables. IsUpgradable joins the card check and the currency
 * check, and both of these also stand alone, so they repeat the guards for a missing row, closed
 * records, a bad grade and the top level. The currency follows from the manager's world. Start
 * levels come from a table scan whose results are kept in startGrades.
 */
#include "rules/Logic_Manager.h"

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/Util/EnumTraits.h"
#include "tables/ManagerUp.h"
#include "tables/Managers.h"
#include "tables/TableManagerUpData.h"
#include "tables/TableManagersData.h"
#include "tables/WorldInfo.h"
#include "userdata/Asset.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

// Found start levels, keyed by grade - 1. Only successful scans are stored, so a failed lookup
// scans and logs again on the next call.
std::map<int, int> Logic_Manager::startGrades;

namespace {

// Guards the grade - 1 index into reqCards; a grade of 0 would otherwise wrap to a huge size_t.
bool ValidGrade(int grade) { return grade >= 1 && grade <= Logic_Manager::MAX_GRADE; }

}  // namespace

bool Logic_Manager::HasEnoughCardToLvUp(const std::string& key) {
    const auto* row = Tables::Managers::Get(key);
    UserData::UserDataCore* data = User::data();
    if (row == nullptr || data == nullptr || !ValidGrade(row->grade())) return false;
    const int curLv = data->manInfo()->GetLv(key);
    // Tested before the requirement is looked up, since the top level has no next one.
    if (Tables::ManagerUp::IsMaxLv(curLv)) return false;
    return data->manInfo()->GetCount(key) >= Tables::ManagerUp::GetNextLevelReqCardCount(curLv, row->grade());
}

bool Logic_Manager::HasEnoughAssetToLvUp(const std::string& key) {
    const auto* row = Tables::Managers::Get(key);
    UserData::UserDataCore* data = User::data();
    if (row == nullptr || data == nullptr || !ValidGrade(row->grade())) return false;
    const int curLv = data->manInfo()->GetLv(key);
    if (Tables::ManagerUp::IsMaxLv(curLv)) return false;
    return data->asset()->HasEnough(GetLvUpCostType(key),
                                    Tables::ManagerUp::GetNextLevelRequireCount(curLv, row->grade()));
}

bool Logic_Manager::IsUpgradable(const std::string& key) {
    UserData::UserDataCore* data = User::data();
    if (data == nullptr || !data->manInfo()->HasCard(key)) return false;
    if (Tables::ManagerUp::IsMaxLv(data->manInfo()->GetLv(key))) return false;
    return HasEnoughCardToLvUp(key) && HasEnoughAssetToLvUp(key);
}

int Logic_Manager::GetManagerStartLv(int grade) {
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol([] { startGrades.clear(); }), true);
    (void)enrolled;
    if (const auto it = startGrades.find(grade - 1); it != startGrades.end()) return it->second;
    if (ValidGrade(grade)) {
        for (const auto* row : Tables::ManagerUp::GetList()) {
            // The first row in list order with a nonzero card count wins. If grade 2 asks 0, 0 and
            // 1 cards at levels 1, 2 and 3, its start level is 3.
            if (row->reqCards.at(static_cast<size_t>(grade - 1)) >= 1) {
                startGrades.emplace(grade - 1, row->level());
                return row->level();
            }
        }
    }
    LogEx::E(Log::to, "시작레벨을 잘못구하고 있음 새로운 등급 추가된거아니냐?");
    return 1;
}

int Logic_Manager::GetManagerStartLv(const std::string& key) {
    const auto* row = Tables::Managers::Get(key);
    // A missing row becomes grade 0, which fails ValidGrade and so ends in the logged fallback of
    // 1.
    return GetManagerStartLv(row != nullptr ? row->grade() : 0);
}

CurrencyType Logic_Manager::GetLvUpCurrencyType(const std::string& manKey) {
    const auto* row = Tables::Managers::Get(manKey);
    return row != nullptr ? Tables::WorldInfo::GetManagerCurrency(row->worldType()) : CurrencyType::Free;
}

std::string Logic_Manager::GetLvUpCostType(const std::string& manKey) {
    return Tessary::EnumToString(GetLvUpCurrencyType(manKey));
}
