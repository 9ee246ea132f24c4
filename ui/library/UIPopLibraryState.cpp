/*
 * Drives the library popup's life: it settles the parameter, opens the view on that parameter's
 * tab, passes on refresh messages and closes the page on the way out.
 */
#include "ui/library/UIPopLibraryState.h"

#include <string>

void UIPopLibraryState::OnEnterModel() {
    UIPopupState::OnEnterModel();
    UIPopLibraryParam* param = UIPopLibraryParam::FromParams(StateParams);
    Model()->OnEnter<UIPopLibraryState>(param != nullptr ? param : UIPopLibraryParam::CreateLastShown());
}

void UIPopLibraryState::OnEnter() {
    UIPopupState::OnEnter();
    const UIPopLibraryModel* model = Model();
    const UIPopLibraryParam* param = model != nullptr ? model->Param() : nullptr;
    // Forced, because tabState starts at Product: an unforced opening on Product would return
    // before any page was entered.
    if (UIPopLibraryView* view = View(); view != nullptr && param != nullptr) view->Transition(param->tabType, true);
}

void UIPopLibraryState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    UIPopLibraryView* view = View();
    if (msg == nullptr || view == nullptr) return;
    if (msg->Msg == "RefreshAsset" || msg->Msg == "OnChangeLanguage") view->OnRefresh();
}

void UIPopLibraryState::OnExit() {
    // The view leaves before the base exit, while the model still tells it which page to close.
    if (UIPopLibraryView* view = View()) view->OnLeave();
    UIPopupState::OnExit();
}
