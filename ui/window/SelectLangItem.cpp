/*
 * Holds one row's language and tap handler, shows the language's name, and hands a tap back to
 * whoever called Init.
 */
#include "ui/window/SelectLangItem.h"

#include "flow/AppSettings.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"

namespace UI {

void SelectLangItem::Init(platform::SystemLanguage language, OnClickHandler onClick) {
    _language = language;
    _onClick = std::move(onClick);
    if (title) title->text(AppSettings::GetSupportedLanguageName(language));
    SetSelect(false);
}

void SelectLangItem::SetSelect(bool isOn) {
    if (selectFrame) selectFrame->SetActive(isOn);
}

void SelectLangItem::OnClick() {
    if (_onClick) _onClick(_language);
}

// A copied row still refers to the template's objects; mapping makes each clone change its own
// label and frame.
void SelectLangItem::RemapReferences(const platform::CloneMap& map) {
    title = map.Map(title);
    selectFrame = map.Map(selectFrame);
}

}  // namespace UI
