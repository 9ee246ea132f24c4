/*
 * Writes the player's level into the popup when it enters and at each refresh. Without a label,
 * user data or user info the text stays as it was.
 */
#include "ui/progression/UIPopUserLvUpView.h"

#include <string>

#include "ui/text/UIText.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"

void UIPopUserLvUpView::OnEnter(UIPopUserLvUpModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
}

void UIPopUserLvUpView::OnRefresh() {
    const UserData::UserDataCore* core = User::data();
    if (txtUserLv != nullptr && core != nullptr && core->userInfo())
        txtUserLv->SetText(std::to_string(core->userInfo()->lv));
}

void UIPopUserLvUpView::OnBtnClick() { OnClose(); }
