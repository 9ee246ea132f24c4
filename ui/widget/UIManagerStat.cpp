/*
 * Shows one stat of a manager: icon, name, value and, after a level gain, the increase. The
 * component's type field and the manager's key together select the stat kind, and that kind
 * decides both how the value is computed and how it is written. OnRefresh reads the level from the
 * player's records, so a refresh that shows a gain must come after the new level is stored there.
 */
#include "ui/widget/UIManagerStat.h"

#include "Tessary/Text/StringEx.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "tables/Managers.h"
#include "tables/Stat.h"
#include "tables/TableStatData.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "rules/StatCalcManager.h"

namespace UI {

namespace {

// Level 0 stands for missing player records.
int ManagerLevel(const std::string& key) {
    UserData::UserDataCore* data = User::data();
    return data != nullptr && data->manInfo() ? data->manInfo()->GetLv(key) : 0;
}

bool IsMultiplier(STAT stat) { return stat == STAT::M_Atk || stat == STAT::M_UpgradePower || stat == STAT::M_SaleCapacity; }

bool IsPachinkoProfit(STAT stat) {
    return stat == STAT::M_PachinkoPickAxeProfit || stat == STAT::M_PachinkoCubeProfit ||
           stat == STAT::M_PachinkoDrillProfit;
}

}  // namespace

// The two level-based groups share one calculation. Crit takes no level here, so its current and
// previous values are equal; other kinds give 0.
Tessary::BigNum UIManagerStat::StatAt(const std::string& key, int level) const {
    const STAT stat = Tables::Managers::GetStatKind(key, type);
    if (IsMultiplier(stat) || IsPachinkoProfit(stat)) return StatCalcManager::GetManagerMainStat(key, level, stat);
    if (stat == STAT::M_Crit) return Tessary::BigNum(StatCalcManager::GetManagerBaseCrit(key));
    return Tessary::BigNum(0);
}

Tessary::BigNum UIManagerStat::GetCurStat(const std::string& key) const { return StatAt(key, ManagerLevel(key)); }

// The value one level below the recorded one: at level 5 this is the stat at level 4.
Tessary::BigNum UIManagerStat::GetPrivStat(const std::string& key) const { return StatAt(key, ManagerLevel(key) - 1); }

void UIManagerStat::OnRefresh(const std::string& key, bool isChangeValue) {
    const STAT stat = Tables::Managers::GetStatKind(key, type);
    // A manager without a stat of this type hides the whole entry and leaves its texts as they
    // were.
    if (stat == STAT::None) {
        gameObject()->SetActive(false);
        return;
    }
    // Needed when the same entry is reused, since the manager shown before may have hidden it.
    gameObject()->SetActive(true);

    UIText::Option option = UIText::Option::None;
    if (isChangeValue) {
        const Tessary::BigNum gain = GetCurStat(key) - GetPrivStat(key);
        if (UIText* change = txtStatChangeValue.get()) change->SetFormat("+{0}", gain.ToString());
        if (platform::Animator* animator = anim.get()) animator->SetTrigger(trigger);
        option = UIText::Option::PlayAniOnChanged;
    }

    const Tessary::Table::TableManagersData* row = Tables::Managers::Get(key);
    const Tessary::Table::TableStatData* statRow = Tables::Stat::Get(stat);
    // Needs both rows, because the stat's icon depends on the manager's world.
    if (row != nullptr && statRow != nullptr) UISprite::Set(statIcon.get(), statRow->GetIcon(row->worldType()));
    if (UIText* name = txtStatName.get(); name != nullptr && statRow != nullptr)
        name->SetText(StringEx::ToLang(statRow->localizeKey()));

    const int level = ManagerLevel(key);
    UIText* info = txtStatInfo.get();
    // Only the value text is skipped here; icon, name and gain have already been written.
    if (info == nullptr) return;
    // The kinds differ in form: both level-based groups are written as a factor after "x", each
    // with its own number format, while crit is a fraction shown as a percentage, so 0.25 reads
    // 25%. A kind outside these leaves the text unchanged.
    if (IsMultiplier(stat)) {
        info->SetText(Tessary::StringFormat::Format(
                          "x {0}", StatCalcManager::GetManagerMainStat(key, level, stat).ToString(1, true)),
                      option);
    } else if (IsPachinkoProfit(stat)) {
        info->SetText(Tessary::StringFormat::Format("x {0}", StatCalcManager::GetManagerMainStat(key, level, stat).ToString()),
                      option);
    } else if (stat == STAT::M_Crit) {
        info->SetFormat("{0}%", StatCalcManager::GetManagerBaseCrit(key) * 100.0f);
    }
}

}  // namespace UI
