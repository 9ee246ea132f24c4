/*
 * Holds the back key locked from entry to exit and turns the world map's event messages into calls
 * on the view. The model receives its parameter first, since the view reads its show type from
 * there. A type outside the known three is logged and the popup closes a frame later.
 */
#include "ui/progression/UIPopWorldMapRenewalState.h"

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/ui/RectTransform.h"

void UIPopWorldMapRenewalState::OnEnterModel() {
    UIPopupState::OnEnterModel();
    UIPopWorldMapRenewalParam* param = UIPopWorldMapRenewalParam::FromParams(StateParams);
    Model()->OnEnter<UIPopWorldMapRenewalState>(param != nullptr ? param : UIPopWorldMapRenewalParam::Create());
}

void UIPopWorldMapRenewalState::OnEnter() {
    UIPopupState::OnEnter();
    Tessary::UIStateManager::Send(EventName::LockBackKey, true);
    UIPopWorldMapRenewalView* view = View();
    if (view != nullptr && !view->IsShowable()) {
        LogEx::W(Log::UI, "The world map cannot show type " + std::to_string(static_cast<int>(view->showType())) +
                              "; it closes");
        view->CloseSoon();
    }
}

void UIPopWorldMapRenewalState::OnExit() {
    Tessary::UIStateManager::Send(EventName::LockBackKey, false);
    UIPopupState::OnExit();
}

// The base sees every message first, even one this state then drops. A payload that does not cast
// to the expected types is ignored without a call to the view.
void UIPopWorldMapRenewalState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    UIPopWorldMapRenewalView* view = View();
    if (msg == nullptr || view == nullptr) return;
    const std::string& name = msg->Msg;
    platform::RectTransform* from = nullptr;
    if (name == EventName::WorldMap::OnManAppear) {
        if (Tessary::TryCast(msg->InParams, from)) view->OnManAppear(from);
    } else if (name == EventName::WorldMap::OnManDisappear) {
        view->OnManDisappear();
    } else if (name == EventName::WorldMap::OnManMoveToNextPoint) {
        platform::RectTransform* to = nullptr;
        float duration = 0.0f;
        // The payload has to hold start, target and duration in this order.
        if (Tessary::TryCast(msg->InParams, from, to, duration)) view->OnManWalkStart(from, to, duration);
    } else if (name == EventName::WorldMap::OnManMoveToNextPointComplete) {
        view->OnManWalkComplete();
    } else if (name == EventName::WorldMap::OnRefreshChapterName) {
        std::string key;
        if (Tessary::TryCast(msg->InParams, key)) view->OnRefreshChapterName(key);
    }
}
