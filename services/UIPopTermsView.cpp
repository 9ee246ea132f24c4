/*
 * Opens the two legal links through TitleNeighbours and closes the popup on confirm.
 */
#include "services/UIPopTermsView.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/TitleNeighbours.h"

void UIPopTermsView::OnBtnLinkTemrs() { TitleNeighbours::OpenLink(TitleNeighbours::Link::TermsOfService); }

void UIPopTermsView::OnBtnLinkPersonal() { TitleNeighbours::OpenLink(TitleNeighbours::Link::PrivacyPolicy); }

// Opening a link leaves the popup up; only this sends the close message, and only while a model is
// set.
void UIPopTermsView::OnBtnConfirm() {
    if (Model != nullptr) Tessary::UIStateManager::Send(EventName::ClosePopupSelf, Model->stateType);
}
