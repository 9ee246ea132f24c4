/*
 * Shows how one factory stat changes and slides the row up to its place. OnEnter stores the values
 * and draws them through Refresh; Play then moves the row from wherever it stands to a height
 * worked out from the stored index, so it has to come after OnEnter. The tween works on the row's
 * transform, and OnExit stops it.
 */
#include "ui/factory/UISlotFactoryStatChange.h"

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "Tessary/Util/EnumTraits.h"
#include "flow/SoundManager.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenRegistry.h"
#include "tables/Factory.h"
#include "tables/Stat.h"
#include "ui/ColorConfig.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"

namespace UI {

namespace {

// For these stats a smaller value is the gain: Refresh words them as a reduction and turns the
// colour test round.
bool LowerIsBetter(STAT stat) {
    return stat == STAT::FM_LvUpCost || stat == STAT::FM_ProduceDelay || stat == STAT::FM_SaleDelay ||
           stat == STAT::FM_UpgradeDelay || stat == STAT::FM_PachinkoAssetDelay;
}

// These stats are factors, shown with an x before the new value.
bool IsMultiplier(STAT stat) {
    return stat == STAT::FM_DismantleATK || stat == STAT::FM_UpgradePower || stat == STAT::FM_SaleCapacity ||
           stat == STAT::FM_PachinkoAssetProfit;
}

platform::Color Pick(bool better) {
    const ColorConfig* colors = ColorConfig::Instance();
    // Without a colour config the text is plain white, whichever way the value went.
    if (colors == nullptr) return platform::Color::white();
    return better ? colors->valueUpColor : colors->valueDownColor;
}

}  // namespace

void UISlotFactoryStatChange::OnEnter(const std::string& facKey, int index, STAT stat,
                                      const Tessary::BigNum& beforeValue, const Tessary::BigNum& afterValue) {
    _facKey = facKey;
    _index = index;
    _stat = stat;
    valueBefore = beforeValue;
    valueAfter = afterValue;
    Refresh();
}

void UISlotFactoryStatChange::Refresh() {
    const auto* row = Tables::Factory::Get(_facKey);
    // An unknown factory still gets an icon, the one for the main world.
    UISprite::Set(icon.get(), Tables::Stat::GetIcon(_stat, row != nullptr ? row->worldType() : WorldType::Main));
    UIText* text = txtChanged.get();
    if (text == nullptr) return;
    // Equal values take the down colour, here and in the reversed test below.
    text->color(Pick(valueAfter > valueBefore));
    if (LowerIsBetter(_stat)) {
        // The value is the fraction that remains: 0.75 gives (1 - 0.75) * 100 = 25, shown as 25%
        // with the localized word after it.
        const Tessary::BigNum percent = (Tessary::BigNum(1) - valueAfter) * Tessary::BigNum(100);
        text->SetText(Tessary::StringFormat::Format("{0}% {1}", percent.ToString(), StringEx::ToLang("Lo_Common_Dec")));
        // Replaces the colour picked above, because here a drop is the gain.
        text->color(Pick(valueAfter < valueBefore));
    } else if (IsMultiplier(_stat)) {
        text->SetText(Tessary::StringFormat::Format("x{0}", valueAfter.ToString()));
    } else if (_stat == STAT::F_Auto) {
        // Only the direction matters: 0 to 1 reads as on, 1 to 0 as off.
        text->SetText(StringEx::ToLang(valueAfter > valueBefore ? "Lo_Common_On" : "Lo_Common_Off"));
    } else {
        // Only the log tells of such a stat; the text keeps its old words. A new stat needs a
        // branch above.
        LogEx::E(Log::to, "the manager-change rows have no place for the stat {0}", Tessary::EnumToString(_stat));
    }
}

void UISlotFactoryStatChange::Play(std::function<void()> onComplete) {
    platform::Transform* row = transform();
    // Ends a tween still running on this row, so that two of them never write the same y.
    platform::TweenRegistry::Kill(row, false);
    // The index sets both distance and time. Index 4 has 0 steps and ends at y 0 after 0.6; index
    // 0 has 4 steps and ends at 4 * 140 = 560 after 0.6 - 0.2 = 0.4. Rows that end higher
    // therefore arrive sooner.
    const int steps = TOP_INDEX - _index;
    const float endY = static_cast<float>(steps) * ROW_HEIGHT;
    const float duration = 0.6f - 0.05f * static_cast<float>(steps);
    platform::TweenRegistry::To<float>([row] { return row->localPosition().y; },
                                       [row](float y) {
                                           // The position is read anew on each step and only y
                                           // replaced, so x and z keep whatever was set meanwhile.
                                           platform::Vector3 at = row->localPosition();
                                           at.y = y;
                                           row->localPosition(at);
                                       },
                                       endY, duration)
        .SetEase(platform::Ease::OutCirc)
        .SetTarget(row)
        .OnComplete(std::move(onComplete));
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("Sound_Sfx_Reward_Appear");
}

void UISlotFactoryStatChange::OnExit() {
    // The tween's callbacks hold a raw pointer to the transform, so it has to stop before the slot
    // is given up.
    platform::TweenRegistry::Kill(transform(), false);
    UISlot::OnExit();
}

}  // namespace UI
