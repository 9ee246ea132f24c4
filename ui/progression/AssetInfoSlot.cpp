/*
 * Draws up to two extra rewards of a gacha row, with the first reward key deciding whether the
 * slot shows at all.
 */
#include "ui/progression/AssetInfoSlot.h"

#include "Tessary/Text/StringFormat.h"
#include "rules/RewardInfo.h"
#include "tables/TableGachaData.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"

namespace {

void Draw(const std::string& key, int min, int max, platform::Image* icon, UI::UIText* count) {
    // The zero amount serves only to build the reward whose sprite is read; the range shown comes
    // from min and max.
    UI::UISprite::Set(icon, RewardInfo::New(key, Tessary::BigNum()).GetSprite());
    if (count != nullptr) count->SetFormat("{0} ~ {1}", min, max);
}

}  // namespace

void AssetInfoSlot::Refresh(const Tessary::Table::TableGachaData& gacha) {
    const bool any = !gacha.rewardKey_1().empty();
    if (UI::ActiveToggler* t = toggler.get()) t->SetToggle(any);
    // An empty first key ends the work here, so the second key is not looked at.
    if (!any) return;
    Draw(gacha.rewardKey_1(), gacha.rewardMin1(), gacha.rewardMax1(), imgReward1Icon.get(), txtReward1Count.get());
    if (!gacha.rewardKey_2().empty())
        Draw(gacha.rewardKey_2(), gacha.rewardMin2(), gacha.rewardMax2(), imgReward2Icon.get(), txtReward2Count.get());
}
