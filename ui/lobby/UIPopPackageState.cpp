/*
 * Accepts the offer as a ready param or as a bare product key and enters the model with a param
 * made from it. Afterwards it tells the view when a discount stops.
 */
#include "ui/lobby/UIPopPackageState.h"

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"

void UIPopPackageState::OnEnterModel() {
    UIPopupState::OnEnterModel();
    UIPopPackageParam* param = nullptr;
    std::string key;
    // The discount cheat names the package alone.
    if (!(Tessary::TryCast(StateParams, param) && param != nullptr) && Tessary::TryCast(StateParams, key))
        param = UIPopPackageParam::Create(key);
    if (param == nullptr) param = UIPopPackageParam::FromParams(StateParams);
    Model()->OnEnter<UIPopPackageState>(param);
}

void UIPopPackageState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    if (msg == nullptr) return;
    // The message is not matched to a package here: OnDiscountChanged asks the model and does
    // nothing if this offer's discount is unchanged.
    if (msg->Msg == EventName::UI::OnStopPackageDiscount)
        if (UIPopPackageView* view = View()) view->OnDiscountChanged();
}
