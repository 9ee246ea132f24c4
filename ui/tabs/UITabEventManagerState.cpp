/*
 * Refreshes the manager list through its sorting handler on a manager level-up or a language
 * change, then passes each message, a null one included, to the base state.
 */
#include "ui/tabs/UITabEventManagerState.h"

#include "ui/tabs/ManagerTabSortingHandler.h"
#include "ui/tabs/UITabEventManagerView.h"

void UITabEventManagerState::OnEvent(Tessary::EventMessage* msg) {
    if (msg != nullptr && (msg->Msg == EventName::UI::ManagerLvUp || msg->Msg == EventName::UI::OnChangeLanguage)) {
        const auto* view = dynamic_cast<UITabEventManagerView*>(View());
        if (ManagerTabSortingHandler* handler = view != nullptr ? view->mansTabSortingHandler.get() : nullptr)
            handler->OnRefresh();
    }
    UIEventTabState::OnEvent(msg);
}
