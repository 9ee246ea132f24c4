#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"
#include "tables/UnlockType.h"

namespace Tessary::Table {
class TableUnlockData;
}

// What the new-contents popup ("OpenUIPopNewContents") shows: the content that opened and its unlock row (icon,
// focus target). The close callback runs when the popup closes.
class UIPopOpenNewContentsParam : public Tessary::UI::UIBasePopupParamT<UIPopOpenNewContentsParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopOpenNewContents";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    // A pooled parameter of the type, with the type's row (none when the table lacks it, which the table logs).
    static UIPopOpenNewContentsParam* Create(UnlockType unlockType);

    void Initialize() override;
    void OnExit() override;

    UnlockType unlockType = UnlockType::None;
    const Tessary::Table::TableUnlockData* unlockData = nullptr;
};
