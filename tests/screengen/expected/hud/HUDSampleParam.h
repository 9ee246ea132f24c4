#pragma once
// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================

#include "Tessary/Popup/UIBasePopupParamT.h"

namespace UI {

// What a caller hands to the HUDSample screen; instances come from the pool (Create) and go back on exit.
class HUDSampleParam : public ::Tessary::UI::UIBasePopupParamT<HUDSampleParam> {
public:
    using Base = ::Tessary::UI::UIBasePopupParamT<HUDSampleParam>;

    void Initialize() override;
    void OnExit() override;
};

}  // namespace UI
