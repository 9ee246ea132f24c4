/*
 * Shows one slot for each supported language and rebuilds the whole list on every refresh.
 */
#include "services/UIPopSelectLanguageView.h"

#include "flow/AppSettings.h"
#include "services/UISlotSelectLanguage.h"

void UIPopSelectLanguageView::OnEnter(UIPopSelectLanguageModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
}

void UIPopSelectLanguageView::OnRefresh() {
    // The old slots go first; otherwise a second refresh would add a second set below them.
    ReturnSlots();
    for (const platform::SystemLanguage language : AppSettings::GetSupportedLanguages()) {
        UISlotSelectLanguage* slot = UI::UISlot::Generate<UISlotSelectLanguage>(holder.get());
        // A slot that could not be made is skipped, and the other languages still appear.
        if (slot == nullptr) continue;
        slots.emplace_back(slot);
        slot->OnEnter(language);
    }
}

void UIPopSelectLanguageView::ReturnSlots() {
    for (const platform::WeakRef<UISlotSelectLanguage>& row : slots) {
        // The references are weak: a slot destroyed in the meantime gives null and gets no OnExit.
        if (UISlotSelectLanguage* slot = row.get()) slot->OnExit();
    }
    slots.clear();
}
