/*
 * Rebuilds the language list on each refresh: the rows held so far leave first, then one is
 * generated and placed for each supported language.
 */
#include "ui/lobby/UIPopSelectLanguageView.h"

#include "flow/AppSettings.h"
#include "platform/engine/Transform.h"
#include "ui/lobby/UISlotSelectLanguage.h"

void UIPopSelectLanguageView::OnEnter(UIPopSelectLanguageModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
}

void UIPopSelectLanguageView::OnRefresh() {
    ReturnSlots();
    for (const platform::SystemLanguage language : AppSettings::GetSupportedLanguages()) {
        UISlotSelectLanguage* slot = UI::UISlot::Generate<UISlotSelectLanguage>(holder.get());
        if (slot == nullptr) continue;
        // Counted from the rows already placed, so a slot that could not be generated leaves no
        // gap: the rows stand at 0, -116, -232 and so on.
        const float y = -ROW_STEP * static_cast<float>(slots.size());
        slot->transform()->localPosition(platform::Vector3(0.0f, y, 0.0f));
        slots.emplace_back(slot);
        slot->OnEnter(language);
    }
}

void UIPopSelectLanguageView::ReturnSlots() {
    for (const platform::WeakRef<UISlotSelectLanguage>& row : slots) {
        if (UISlotSelectLanguage* slot = row.get()) slot->OnExit();
    }
    slots.clear();
}
