#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the discovery popup ("OpenUIPopNewProduct") reveals: the newly found product and its grade.
class UIPopProductFindParam : public Tessary::UI::UIBasePopupParamT<UIPopProductFindParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopProductFind";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopProductFindParam* Create(const std::string& newProductKey);

    void Initialize() override;
    void OnExit() override;

    std::string newProductKey;
    // The product row's grade; 0 for a key without a row.
    int grade() const;
};
