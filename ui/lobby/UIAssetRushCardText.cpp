/*
 * Rewrites the rush-card counter and its cooldown once a second from a coroutine. The loop runs
 * only once OnEnter has set a first value and while the object is enabled; disabling stops it and
 * enabling starts it again. The loop itself does not reread data.value, which changes through
 * OnEnter and Refresh.
 */
#include "ui/lobby/UIAssetRushCardText.h"

#include <algorithm>

#include "core/time/TimeTools.h"
#include "platform/engine/YieldInstruction.h"
#include "tables/Define.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/Asset.h"
#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

constexpr const char* RUSH_CARD_MAX = "RUSH_CARD_MAX";

// Fullness is judged on the saved count, while the counter's text uses data.value, which leaves
// out cards still flying in. The timer can therefore hide before the shown number reaches the
// maximum.
bool CardsFull() {
    const UserData::UserDataCore* core = User::data();
    return core != nullptr && core->asset()->Get(AssetKind::RushCard) >= Tables::Define::GetWhole(RUSH_CARD_MAX);
}

}  // namespace

std::string UIAssetRushCardText::GetValueToString() const {
    return std::to_string(data.value) + " / " + std::to_string(Tables::Define::GetWhole(RUSH_CARD_MAX));
}

void UIAssetRushCardText::RefreshGoldRushTimer() {
    UI::ActiveToggler* toggler = timerToggler.get();
    if (CardsFull()) {
        if (toggler != nullptr) toggler->SetToggle(false);
        return;
    }
    const UserData::UserDataCore* core = User::data();
    const int left = std::max(0, core != nullptr ? core->rushInfo()->GetLeftCoolTime(RushType::GoldRush) : 0);
    // The seconds are split into hours, minutes and seconds: 3725 left gives 1, 2 and 5.
    if (UI::UIText* text = timer.get())
        text->SetText(TimeTools::ToTextColonHMS(left / 3600, left % 3600 / 60, left % 60));
    if (UI::UIText* text = txtValue.get()) text->SetText(GetValueToString());
    if (toggler != nullptr) toggler->SetToggle(!CardsFull());
}

void UIAssetRushCardText::OnEnter(WorldType worldType) {
    UIAssetText::OnEnter(worldType);
    // An enable that came before the first value returned early because hasData was false, so the
    // loop has to be started from here.
    if (isActiveAndEnabled()) OnEnable();
}

void UIAssetRushCardText::OnEnable() {
    if (!hasData) return;
    // Stopping the old loop first keeps a single one running when OnEnter is called again on an
    // enabled counter.
    StopCoroutine(repeat);
    repeat = StartCoroutine(EverySecond());
}

void UIAssetRushCardText::OnDisable() {
    StopCoroutine(repeat);
    UIAssetText::OnDisable();
}

platform::Routine UIAssetRushCardText::EverySecond() {
    for (;;) {
        RefreshGoldRushTimer();
        co_yield platform::WaitForSeconds(1.0f);
    }
}
