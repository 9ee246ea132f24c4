/*
 * Shows the level-up switch once its feature is unlocked and mirrors the mode held in the user's
 * configuration. The button keeps no mode itself, so each refresh reads it anew.
 */
#include "ui/quick/UILvUpSwitch.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "rules/UnlockManager.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/User.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"

namespace {

UserData::UserConfig* Config() {
    UserData::UserDataCore* data = User::data();
    return data != nullptr ? data->userConfig().get() : nullptr;
}

}  // namespace

void UILvUpSwitch::Toggle() {
    SetShown(UnlockManager::HasInstance() && UnlockManager::In()->IsUnlock(UnlockType::FactoryLVMax));
}

void UILvUpSwitch::OnRefresh() {
    Toggle();
    const UserData::UserConfig* config = Config();
    // Without a configuration the toggler is set to off.
    if (UI::ActiveToggler* t = typeToggler.get())
        t->SetToggle(config != nullptr && config->lvUpState == UserData::LvUpType::xMax);
}

void UILvUpSwitch::OnBtnLvUpType() {
    if (UserData::UserConfig* config = Config()) config->ToggleLvUpState();
    // Sent after the configuration has changed, so that whoever handles it reads the new mode.
    Tessary::UIStateManager::Send(EventName::UI::OnToggleFacLvUpType);
    OnRefresh();
}
