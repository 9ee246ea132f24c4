/*
 * Closes the popup by sending its state type to the state manager; without a model nothing is
 * sent.
 */
#include "services/UIPopInternetCheckView.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"

void UIPopInternetCheckView::OnBtnClose() {
    if (Model != nullptr) Tessary::UIStateManager::Send(EventName::ClosePopupSelf, Model->stateType);
}
