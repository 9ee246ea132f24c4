#pragma once
// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================

#include "Tessary/Popup/UIBasePopupParamT.h"

namespace UI {

// What a caller hands to the UIPopSample screen; instances come from the pool (Create) and go back on exit.
class UIPopSampleParam : public ::Tessary::UI::UIBasePopupParamT<UIPopSampleParam> {
public:
    using Base = ::Tessary::UI::UIBasePopupParamT<UIPopSampleParam>;

    void Initialize() override;
    void OnExit() override;
};

}  // namespace UI
