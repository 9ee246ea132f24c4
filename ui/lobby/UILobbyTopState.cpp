/*
 * Translates UI messages into calls on the top bar's view. SetParams must come before OnEnter,
 * which hands the chosen world to the view as a model. The view is looked up once on entry and
 * held weakly, so messages arriving without one go no further than the base state.
 */
#include "ui/lobby/UILobbyTopState.h"

#include <string>

#include "Tessary/Event/IEventParamExtensions.h"
#include "ui/lobby/UILobbyTopView.h"
#include "ui/lobby/UIManager.h"

void UILobbyTopState::SetParams(Tessary::IEventParamPtr stateParams) {
    BaseUISubState::SetParams(stateParams);
    WorldType worldType = WorldType::Main;
    (void)Tessary::TryCast(StateParams, worldType);
    // Starts from a fresh model, so nothing carries over from earlier parameters.
    Model = UILobbyTopModel();
    Model.wType = worldType;
}

void UILobbyTopState::OnEnter() {
    BaseUISubState::OnEnter();
    // Empty when there is no UI manager or its current root has no lobby top bar.
    view = platform::WeakRef<UILobbyTopView>(UIManager::IsValid() ? UIManager::Instance()->UILobbyTopView() : nullptr);
    if (UILobbyTopView* v = view.get()) v->OnEnter(Model);
}

void UILobbyTopState::OnEvent(Tessary::EventMessage* msg) {
    BaseUISubState::OnEvent(msg);
    UILobbyTopView* v = view.get();
    if (msg == nullptr || v == nullptr) return;
    const std::string& name = msg->Msg;
    // Targets for the typed parameters below; a message whose parameters do not fit is ignored,
    // and these starting values are not applied.
    bool isOn = false;
    TopBarType type = TopBarType::None;
    if (name == "RefreshBigset") {
        v->RefreshAllBigset();
    } else if (name == "RefreshAsset") {
        v->RefreshAllAsset();
    } else if (name == "OnChangeLanguage") {
        v->RefreshAll();
    } else if (name == "RefreshMoney") {
        v->Refresh(BigsetKind::Money);
    } else if (name == "RefreshGold") {
        v->Refresh(BigsetKind::Gold);
    } else if (name == "RefreshDiamond") {
        v->Refresh(AssetKind::Gem);
    } else if (name == "RefreshHammer") {
        v->Refresh(AssetKind::GoldHammer);
    } else if (name == "RefreshPickAxe") {
        v->Refresh(AssetKind::PickAxe);
    } else if (name == "RefreshUserLv") {
        v->RefreshUserLv();
    } else if (name == "OnToggleTopBar") {
        if (Tessary::TryCast(msg->InParams, isOn)) v->ToggleTopBar(isOn);
    } else if (name == "OnHighlightTopBar") {
        if (Tessary::TryCast(msg->InParams, type, isOn)) v->topBarHighlighter.Set(type, isOn);
    } else if (name == "OnSwitchingTopBar") {
        if (Tessary::TryCast(msg->InParams, type)) v->topBarChanger.Set(type);
    } else if (name == "OnSwitchingTopBarBefore") {
        // Needs no parameter, unlike the switch above.
        v->topBarChanger.SetOrigin();
    } else if (name == "OnUserLvSwitchingAndHighlight") {
        if (Tessary::TryCast(msg->InParams, isOn)) v->OnUserLvSwitchingAndHighlight(isOn);
    }
}
