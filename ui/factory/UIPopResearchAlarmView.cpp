/*
 * Fills the research announcement popup from its param: the title first, then the picture and the
 * name with its level.
 */
#include "ui/factory/UIPopResearchAlarmView.h"

#include "platform/ui/Image.h"
#include "rules/Logic_Research.h"
#include "tables/Research.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"
#include "userdata/ResearchInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

void UIPopResearchAlarmView::OnEnter(UIPopResearchAlarmModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
}

void UIPopResearchAlarmView::OnRefresh() {
    const UIPopResearchCompleteParam* param = Model != nullptr ? Model->Param() : nullptr;
    if (param == nullptr) return;
    if (UI::UIText* title = txtTitle.get()) title->text(param->txtTitle);
    // The title is already set here, so an unknown key leaves the picture and name as they were.
    if (Tables::Research::Get(param->resKey) == nullptr) return;  // logged by the table
    UI::UISprite::Set(imgIcon.get(), Tables::Research::GetSprite(param->resKey));
    const UserData::UserDataCore* data = User::data();
    // The level is read from the user data, not the param; without user data it is 0.
    const int lv = data != nullptr ? data->resInfo()->GetLv(param->resKey) : 0;
    if (UI::UIText* name = txtName.get()) name->text(Logic_Research::GetResearchNameAndLv(param->resKey, lv));
}
