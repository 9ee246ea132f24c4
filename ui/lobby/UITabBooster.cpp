/*
 * Keeps the booster gauge in step with the time left in one world. While the tab is entered, a
 * broadcast calls OnRefresh, which reads the user's world data and research stats and sets the
 * text and both sliders. Selection works apart from this: the boost display is hidden as soon as
 * the tab is left, but shown only once the transition to it has ended.
 */
#include "ui/lobby/UITabBooster.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "core/broadcast/Broadcaster.h"
#include "platform/ui/Slider.h"
#include "rules/StatResearch.h"
#include "rules/UnlockManager.h"
#include "ui/UITool.h"
#include "rules/UIPopBoosterParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

using RaroroduVodize::Broadcaster;
using RaroroduVodize::Call;

void UITabBooster::OnEnter(WorldType type) {
    // Set on each entry, even when already listening: OnRefresh reads it at call time, so the one
    // listener follows a change of world.
    worldType = type;
    // One listener however often the tab is entered.
    if (!listening_)
        Broadcaster<>::EnableListener(REFRESH_EVENT,
                                      Call<>::Bind<&UITabBooster::OnRefresh>(platform::WeakRef<UITabBooster>(this)));
    listening_ = true;
}

// The call is built from the same method and object as in OnEnter, so that it names the listener
// to remove. The flag makes a second exit harmless, which matters because OnDestroy exits too.
void UITabBooster::OnExit() {
    if (listening_)
        Broadcaster<>::DisableListener(REFRESH_EVENT,
                                       Call<>::Bind<&UITabBooster::OnRefresh>(platform::WeakRef<UITabBooster>(this)));
    listening_ = false;
}

void UITabBooster::OnDestroy() { OnExit(); }

void UITabBooster::OnRefresh() {
    UserData::UserDataCore* data = User::data();
    const auto world = data != nullptr ? data->world() : nullptr;
    const int left = world ? world->GetBoosterLeftSec(worldType) : 0;
    platform::Slider* front = timeSliderFront.get();
    platform::Slider* back = timeSliderBack.get();
    UI::UIText* text = txtLeftTime.get();
    // No time left, or no user data, empties the gauge and returns before the research stats are
    // needed.
    if (left < 1) {
        if (UI::ActiveToggler* gauge = toggleGage.get()) gauge->SetToggle(false);
        if (text != nullptr) text->SetText(std::string());
        if (front != nullptr) front->value(0.0f);
        if (back != nullptr) back->value(0.0f);
        return;
    }
    if (UI::ActiveToggler* gauge = toggleGage.get()) gauge->SetToggle(true);
    if (text != nullptr) text->SetText(UITool::LeftTimeToTextTwoUnit(left));
    const auto research = StatResearch::In();
    const double max = research != nullptr ? research->GetBoosterMaxTime(worldType) : 0.0;
    const double charge = research != nullptr ? research->GetBoosterChargeTime(worldType) : 0.0;
    // Without a positive maximum there is nothing to divide by; the text is already updated, and
    // the sliders keep their last values.
    if (max <= 0.0) return;
    // With 600 seconds left, a charge of 300 and a maximum of 1200, the front slider stands at 0.5
    // and the back one at 0.75. The maximum is a double, so the division keeps its fraction.
    if (front != nullptr) front->value(static_cast<float>(left / max));
    if (back != nullptr) back->value(static_cast<float>((left + charge) / max));
}

void UITabBooster::OnSelected(bool isSelect) {
    if (!isSelect)
        if (UI::ActiveToggler* active = activeBoostToggler.get()) active->SetToggle(false);
    _isSelect = isSelect;
}

// UnlockBooster calls this again with the remembered selection, so a booster unlocked while its
// tab is selected appears without a new transition.
void UITabBooster::OnTransitionCompleted(bool isSelect) {
    if (isSelect && UnlockManager::HasInstance() && UnlockManager::In()->IsUnlock(UnlockType::Booster))
        if (UI::ActiveToggler* active = activeBoostToggler.get()) active->SetToggle(true);
    OnRefresh();
    _isSelect = isSelect;
}

void UITabBooster::OnBtnPopBooster() {
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopBooster, UIPopBoosterParam::Create(worldType));
}
