/*
 * Turns both kinds of close request into messages for the state manager; nothing is closed
 * directly here.
 */
#include "ui/UIPopupView.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"

namespace UI {

void UIPopupView::OnClose() { Tessary::UIStateManager::Send(EventName::ClosePopup); }

void UIPopupView::OnClose(platform::Type type) { Tessary::UIStateManager::Send(EventName::ClosePopupSelf, type); }

}  // namespace UI
