/*
 * Shows the stat that the pet table assigns to a pet, hiding the whole object when there is none.
 * The level is read again from user data on each call, so after a level-up the new level must
 * already be stored when the refresh runs. The gain is the value at that level minus the value one
 * level below.
 */
#include "ui/widget/UIPetStat.h"

#include "Tessary/Text/StringEx.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "tables/Pet.h"
#include "tables/Stat.h"
#include "tables/TableStatData.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"
#include "userdata/PetInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "rules/StatCalcPet.h"

namespace UI {

namespace {

// Falls back to level 0 while the user data or its pet info is absent.
int PetLevel(const std::string& key) {
    UserData::UserDataCore* data = User::data();
    return data != nullptr && data->petInfo() ? data->petInfo()->GetLv(key) : 0;
}

// Kinds outside these three count as 0 in StatAt and get no value text.
bool IsShown(STAT stat) { return stat == STAT::P_Atk || stat == STAT::P_UpgradePower || stat == STAT::P_SaleCapacity; }

Tessary::BigNum StatAt(const std::string& key, int level) {
    const STAT stat = Tables::Pet::GetStatKind(key);
    return IsShown(stat) ? StatCalcPet::GetPetStat(key, level, stat) : Tessary::BigNum(0);
}

}  // namespace

Tessary::BigNum UIPetStat::GetCurStat(const std::string& key) const { return StatAt(key, PetLevel(key)); }

Tessary::BigNum UIPetStat::GetPrivStat(const std::string& key) const { return StatAt(key, PetLevel(key) - 1); }

void UIPetStat::OnRefresh(const std::string& key, bool isChangeValue) {
    const STAT stat = Tables::Pet::GetStatKind(key);
    if (stat == STAT::None) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);

    UIText::Option option = UIText::Option::None;
    if (isChangeValue) {
        // If the stat is 12.5 at the current level and 11 at the level below, the text reads
        // "+1.5".
        const float gain = static_cast<float>(static_cast<double>(GetCurStat(key) - GetPrivStat(key)));
        if (UIText* change = txtStatChangeValue.get()) change->SetFormat("+{0:f1}", gain);
        if (platform::Animator* animator = anim.get()) animator->SetTrigger(trigger);
        // Must be chosen before the value is written below, since it is that write which carries
        // the option.
        option = UIText::Option::PlayAniOnChanged;
    }
    if (const Tessary::Table::TableStatData* statRow = Tables::Stat::Get(stat)) {
        UISprite::Set(statIcon.get(), statRow->GetIcon(WorldType::Main));
        if (UIText* name = txtStatName.get()) name->SetText(StringEx::ToLang(statRow->localizeKey()));
    }
    // Other kinds keep their icon and name, and the value text is left untouched.
    if (!IsShown(stat)) return;
    if (UIText* info = txtStatInfo.get()) {
        info->SetText(
            Tessary::StringFormat::Format("x {0}", StatCalcPet::GetPetStat(key, PetLevel(key), stat).ToString(1, true)),
            option);
    }
}

}  // namespace UI
