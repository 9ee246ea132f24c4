/*
 * Shows one language by name with a tick when it is the chosen one, and sends a change request
 * when another is pressed. The slot does not store the choice itself; the tick is set on entry
 * only.
 */
#include "ui/lobby/UISlotSelectLanguage.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/AppManager.h"
#include "flow/AppSettings.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"

void UISlotSelectLanguage::OnEnter(platform::SystemLanguage language) {
    _lang = language;
    if (UI::UIText* text = txtLang.get()) text->text(AppSettings::GetSupportedLanguageName(language));
    if (UI::Toggler* tick = toggler.get()) tick->SetToggle(IsSameLang());
}

void UISlotSelectLanguage::OnClick() {
    if (IsSameLang()) return;
    Tessary::UIStateManager::Send(EventName::UI::OnClickChangeLanguage, _lang);
}

// Reads the stored choice afresh on each call. With no language stored, no slot is the chosen one,
// so each can be pressed.
bool UISlotSelectLanguage::IsSameLang() const {
    const auto chosen = AppManager::LoadLanguage();
    return chosen && *chosen == _lang;
}
