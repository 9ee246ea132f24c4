#pragma once
// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================

#include "Tessary/Popup/UIBasePopupParamT.h"

namespace UI {

// What a caller hands to the UIPopShopSample screen; instances come from the pool (Create) and go back on exit.
class UIPopShopSampleParam : public ::Tessary::UI::UIBasePopupParamT<UIPopShopSampleParam> {
public:
    using Base = ::Tessary::UI::UIBasePopupParamT<UIPopShopSampleParam>;

    void Initialize() override;
    void OnExit() override;
};

}  // namespace UI
