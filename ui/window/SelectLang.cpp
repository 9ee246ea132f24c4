/*
 * Fills a window with one cloned row per language and tracks which row is selected. OnOpen picks
 * the starting language, BuildList clones and wires the rows, and SelectItem moves the highlight.
 * A tap goes from the row's button through SelectLangItem::OnClick to the handler given to Init,
 * and from there back into SelectItem. OnConfirm passes the selection to the caller's onSelect and
 * closes; OnClose destroys the rows.
 */
#include "ui/window/SelectLang.h"

#include "flow/AppSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "ui/toggler/Toggler.h"

namespace UI {

void SelectLang::OnOpen(UIObject::IParam* param) {
    UIObject::OnOpen(param);
    _langParam = dynamic_cast<Param*>(param);
    // The parameter's defaultLang wins, then a supported system language, then the settings'
    // default, and English when there are no settings.
    platform::SystemLanguage chosen = AppSettings::In() != nullptr ? AppSettings::In()->defaultLanguage
                                                                   : platform::SystemLanguage::English;
    if (_langParam != nullptr && _langParam->defaultLang) {
        chosen = *_langParam->defaultLang;
    } else if (AppSettings::CheckSupportedLanguage(platform::Application::systemLanguage())) {
        chosen = platform::Application::systemLanguage();
    }
    // The rows must exist first, since SelectItem searches _items. A language without a row leaves
    // nothing selected and the toggle off.
    BuildList(AppSettings::GetSupportedLanguages(), chosen);
    SelectItem(chosen);
}

void SelectLang::BuildList(const std::vector<platform::SystemLanguage>& languages,
                           platform::SystemLanguage defaultLang) {
    _items.clear();
    _selectedItem.reset();
    if (!itemPrefab) return;
    // Switched on while cloning so the rows come out active, then hidden again after the loop.
    itemPrefab->SetActive(true);
    platform::WeakRef<SelectLang> self = this;
    for (platform::SystemLanguage language : languages) {
        platform::GameObject* row = platform::Object::Instantiate(*itemPrefab, itemPrefab->transform()->parent());
        if (row == nullptr) continue;
        auto* item = row->GetComponent<SelectLangItem>();
        if (item == nullptr) {
            platform::Object::Destroy(row);
            continue;
        }
        item->Init(language, [self](platform::SystemLanguage tapped) {
            if (self) self->OnClick(tapped);
        });
        auto* button = row->GetComponent<platform::Button>();
        if (button == nullptr) button = row->AddComponent<platform::Button>();
        (void)button->onClick().AddListener([weakItem = platform::WeakRef<SelectLangItem>(item)] {
            if (weakItem) weakItem->OnClick();
        });
        _items.emplace_back(item);
        // Only the display order changes: for languages A, B, C with default B the rows show B, A,
        // C while _items stays A, B, C.
        if (language == defaultLang) row->transform()->SetAsFirstSibling();
    }
    itemPrefab->SetActive(false);
}

void SelectLang::SelectItem(std::optional<platform::SystemLanguage> language) {
    _selectedItem.reset();
    for (const auto& item : _items) {
        if (!item) continue;
        const bool selected = language && item->language() == *language;
        item->SetSelect(selected);
        if (selected) _selectedItem = item;
    }
    if (toggleButton) toggleButton->SetToggle(static_cast<bool>(_selectedItem));
}

void SelectLang::OnClick(platform::SystemLanguage language) { SelectItem(language); }

void SelectLang::OnConfirm() {
    if (!_selectedItem) return;
    const platform::SystemLanguage language = _selectedItem->language();
    // Copied out, because onSelect may close the window, and OnClose drops _langParam and the
    // selection.
    const auto onSelect = _langParam != nullptr ? _langParam->onSelect : nullptr;
    if (onSelect) onSelect(language);
    Close();
}

void SelectLang::OnClose() {
    UIObject::OnClose();
    for (const auto& item : _items) {
        if (item) platform::Object::Destroy(item->gameObject());
    }
    _items.clear();
    _selectedItem.reset();
    // The canvas releases the parameter right after OnClose, so the raw pointer must not outlast
    // this call.
    _langParam = nullptr;
}

}  // namespace UI
