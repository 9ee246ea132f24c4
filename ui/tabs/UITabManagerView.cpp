/*
 * Shows either managers or pets in one screen, chosen by category. Refresh is the common path: it
 * writes the title and count for the category, sets the two togglers and enters the sorting
 * handler with the same category, so texts, buttons and list agree. Entry and the category button
 * both end in it.
 */
#include "ui/tabs/UITabManagerView.h"

#include "Tessary/Text/StringEx.h"
#include "rules/UnlockManager.h"
#include "tables/Managers.h"
#include "tables/Pet.h"
#include "ui/tabs/ManagerTabSortingHandler.h"
#include "ui/text/UIText.h"
#include "ui/widget/ManagerTabCount.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/SpriteToggler.h"
#include "userdata/ManagerInfo.h"
#include "userdata/PetInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

void UITabManagerView::OnEnter(const UITabModel* model) {
    UITabView::OnEnter(model);
    // Each entry starts on managers, even if the tab was left on pets.
    category = ManagerTabCategory::Manager;
    if (ManagerTabSortingHandler* handler = mansTabSortingHandler.get()) handler->OnEnter(World(), category);
    Refresh();
}

void UITabManagerView::OnExit() {
    if (ManagerTabSortingHandler* handler = mansTabSortingHandler.get()) handler->OnExit();
    UITabView::OnExit();
}

void UITabManagerView::Refresh() {
    if (category == ManagerTabCategory::Manager)
        ManagerRefresh();
    else
        PetRefresh();
    // A missing UnlockManager counts as pets being locked.
    const bool petsOpen = UnlockManager::HasInstance() && UnlockManager::In()->IsUnlock(UnlockType::Pet);
    if (UI::ActiveToggler* t = transToggler.get()) t->SetToggle(petsOpen);
    if (ManagerTabSortingHandler* handler = mansTabSortingHandler.get()) handler->OnEnter(World(), category);
    // The toggle is on for managers and off for pets.
    if (UI::SpriteToggler* t = spriteToggler.get()) t->SetToggle(category == ManagerTabCategory::Manager);
}

void UITabManagerView::ManagerRefresh() { UI::ManagerTabCount::Write(txtTitle, txtCount, World()); }

void UITabManagerView::PetRefresh() {
    UserData::UserDataCore* data = User::data();
    const auto pets = data != nullptr ? data->petInfo() : nullptr;
    // With no user data or pet info the count is 0, so the text is still written.
    const int owned = pets ? pets->GetUserPetKindCount() : 0;
    if (UI::UIText* t = txtTitle.get()) t->SetText(StringEx::ToLang("Lo_UI_Pet"));
    // Counts kinds, not single pets: 3 owned kinds out of 10 read "3 / 10".
    if (UI::UIText* t = txtCount.get()) t->SetFormat("{0} / {1}", owned, Tables::Pet::GetTotalPetKindCount());
}

void UITabManagerView::OnBtnTabTranstion() {
    category = category == ManagerTabCategory::Manager ? ManagerTabCategory::Pet : ManagerTabCategory::Manager;
    // Needed after the swap, since changing category alone leaves the old texts and list on
    // screen.
    Refresh();
}

void UITabManagerView::OnScrollViewRefresh() {
    if (ManagerTabSortingHandler* handler = mansTabSortingHandler.get()) handler->OnRefreshTab();
}

void UITabManagerView::OnJumpScrollToIndex(const std::string& key, float duration) {
    if (ManagerTabSortingHandler* handler = mansTabSortingHandler.get()) handler->OnJumpScrollToIndex(key, duration);
}
