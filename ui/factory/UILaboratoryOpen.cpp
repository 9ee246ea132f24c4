/*
 * Sets the notification dot of an owned laboratory and opens its research list on a click.
 */
#include "ui/factory/UILaboratoryOpen.h"

#include "Tessary/State/UIStateManager.h"
#include "ui/factory/UIPopResearchListParam.h"
#include "core/time/TimeMan.h"
#include "rules/Logic_Research.h"
#include "ui/widget/UINoti.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

void UILaboratoryOpen::OnRefresh() {
    const UserData::UserDataCore* data = User::data();
    // The dot stays off without user data or ownership. Otherwise either reason is enough: the
    // experiment is at its maximum at the current time, or there is a newly discovered research.
    bool on = false;
    if (data != nullptr && data->labInfo()->HasLaboratory(key)) {
        on = data->labInfo()->experiment.IsMax(TimeMan::NowJs()) || Logic_Research::HasNewDiscoverRes();
    }
    if (UI::UINoti* dot = noti.get()) dot->Toggle(on);
}

void UILaboratoryOpen::OnBtnClickResearch() {
    Tessary::UIStateManager::Send("OpenUIPopResearchList", UIPopResearchListParam::Create(key));
}
