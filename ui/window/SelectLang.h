#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/SystemLanguage.h"
#include "platform/engine/WeakRef.h"
#include "ui/window/SelectLangItem.h"
#include "ui/window/UIObject.h"

namespace platform {
class GameObject;
}

namespace UI {

class Toggler;

// The older layer's language list: one row per supported language, the default first; confirming hands the
// selected language to the caller and closes the list.
class SelectLang : public UIObject {
public:
    // A plain parameter: it is not pooled.
    class Param : public UIObject::IParam {
    public:
        std::optional<platform::SystemLanguage> defaultLang;
        std::function<void(platform::SystemLanguage)> onSelect;

        int PoolAmount() const override { return 0; }
        void Clear() override {}
    };

    platform::WeakRef<platform::GameObject> itemPrefab;
    // On while a row is selected.
    platform::WeakRef<Toggler> toggleButton;

    void OnOpen(UIObject::IParam* param) override;
    void OnClose() override;
    void BuildList(const std::vector<platform::SystemLanguage>& languages, platform::SystemLanguage defaultLang);
    void SelectItem(std::optional<platform::SystemLanguage> language);
    void OnClick(platform::SystemLanguage language);
    // For the confirm button.
    void OnConfirm();

    const std::vector<platform::WeakRef<SelectLangItem>>& items() const { return _items; }
    SelectLangItem* selectedItem() const { return _selectedItem.get(); }

private:
    Param* _langParam = nullptr;  // owned by the window while it is open
    std::vector<platform::WeakRef<SelectLangItem>> _items;
    platform::WeakRef<SelectLangItem> _selectedItem;
};

}  // namespace UI
