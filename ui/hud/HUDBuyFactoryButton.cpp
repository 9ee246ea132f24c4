/*
 * Binds a floor key to a buy button, its focus target and its type icon. OnEnter stores the key
 * and ends in OnRefresh, which the wallet events run again to keep the button and its dot current.
 */
#include "ui/hud/HUDBuyFactoryButton.h"

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "rules/FocusObject.h"
#include "tables/Factory.h"
#include "ui/UISprite.h"
#include "ui/factory/UIBuyFactoryButton.h"
#include "ui/widget/UINoti.h"

namespace UI {

void HUDBuyFactoryButton::OnEnter(const std::any& param) {
    HUD::OnEnter(param);
    const std::string* key = std::any_cast<std::string>(&param);
    if (key == nullptr) {
        LogEx::E(Log::to, "HUDBuyFactoryButton needs the factory key as its parameter");
        _facKey.clear();
        gameObject()->SetActive(false);
        return;
    }
    // An earlier entry with a bad parameter leaves the object inactive, so a reused one has to be
    // switched on again.
    gameObject()->SetActive(true);
    _facKey = *key;
    if (UIBuyFactoryButton* widget = buyFacButton.get()) widget->OnEnter(_facKey);
    if (FocusObject* focus = focusObj.get()) focus->SetTarget(_facKey);
    UISprite::Set(imgTypeIcon.get(), Tables::Factory::GetTypeSprite(_facKey));
    OnRefresh();
}

void HUDBuyFactoryButton::OnRefresh() {
    // A failed entry leaves the key empty, so wallet events that still arrive do nothing.
    if (_facKey.empty()) return;
    UIBuyFactoryButton* widget = buyFacButton.get();
    if (widget != nullptr) widget->OnRefresh(_facKey);
    // Asked after the widget's own refresh; without a widget the dot is off.
    if (UINoti* dot = noti.get()) dot->Toggle(widget != nullptr && widget->IsBuyable());
}

void HUDBuyFactoryButton::OnEvent(Tessary::EventMessage* msg) {
    if (msg == nullptr) return;
    HUD::OnEvent(msg);
    if (msg->Msg == "RefreshBigset" || msg->Msg == "RefreshMoney" || msg->Msg == "RefreshGold") OnRefresh();
}

void HUDBuyFactoryButton::OnExit() {
    if (UIBuyFactoryButton* widget = buyFacButton.get()) widget->OnExit();
    HUD::OnExit();
}

}  // namespace UI
