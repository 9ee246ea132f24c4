#include "ui/lobby/UIPopSelectLanguageState.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/AppManager.h"
#include "platform/engine/SystemLanguage.h"
#include "ui/text/LanguageChannel.h"

void UIPopSelectLanguageState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    if (msg == nullptr || msg->Msg != EventName::UI::OnClickChangeLanguage) return;
    platform::SystemLanguage language{};
    if (!Tessary::TryCast(msg->InParams, language)) return;
    // Texts are drawn from the font for each text, so there are no glyphs of the old language to throw away.
    AppManager::SaveLanguage(language);
    LanguageChannel::Get().Broadcast(ChangeLangEvent::OnChangeLang);
    Tessary::UIStateManager::Send(EventName::UI::OnChangeLanguage, language);
    if (UIPopSelectLanguageView* view = View()) view->OnRefresh();
}
