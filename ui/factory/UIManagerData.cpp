/*
 * Answers questions about a manager by combining the player's records with the manager tables.
 * Ownership comes first: without it the level falls back to a start level and the card count to 0,
 * and the requirements for the next level are then looked up from those values.
 */
#include "ui/factory/UIManagerData.h"

#include "rules/Logic_Manager.h"
#include "tables/ManagerUp.h"
#include "tables/Managers.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

namespace {

// Null while there is no user data; isHave turns that into "not owned".
std::shared_ptr<UserData::ManagerInfo> Records() {
    UserData::UserDataCore* data = User::data();
    return data != nullptr ? data->manInfo() : nullptr;
}

}  // namespace

bool UIManagerData::isHave() const {
    const auto records = Records();
    return records != nullptr && records->HasCard(key);
}

int UIManagerData::curLv() const {
    if (!isHave()) return Logic_Manager::GetManagerStartLv(key);
    // Used without a null test because isHave has just found the card in these records.
    return Records()->GetLv(key);
}

int UIManagerData::curCount() const { return isHave() ? Records()->GetCount(key) : 0; }

int UIManagerData::grade() const { return Tables::Managers::GetGrade(key); }

int UIManagerData::reqCount() const { return Tables::ManagerUp::GetNextLevelReqCardCount(curLv(), grade()); }

bool UIManagerData::hasEnoughCard() const {
    const int lv = curLv();
    // The top level has no next row to read.
    return !Tables::ManagerUp::IsMaxLv(lv) && Tables::ManagerUp::HasEnoughCard(lv, grade(), curCount());
}

int UIManagerData::reqAssetCount() const { return Tables::ManagerUp::GetNextLevelRequireCount(curLv(), grade()); }

float UIManagerData::cardProgressValue() const {
    const int need = reqCount();
    // A next level that asks for no card is as good as paid for.
    if (need <= 0) return 1.0f;
    // Both sides are converted first, as whole-number division would drop the fraction: 5 of 10
    // cards gives 0.5, and 15 of 10 gives 1.5.
    return static_cast<float>(curCount()) / static_cast<float>(need);
}

}  // namespace UI
