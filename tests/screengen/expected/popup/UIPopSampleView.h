#pragma once
// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================

#include "Tessary/Popup/UIBasePopupViewT.h"
#include "ui/popups/UIPopSampleModel.h"

namespace UI {

// The UIPopSample screen's view.
class UIPopSampleView : public ::Tessary::UI::UIBasePopupViewT<UIPopSampleModel> {
public:
    using Base = ::Tessary::UI::UIBasePopupViewT<UIPopSampleModel>;

    void OnEnter(UIPopSampleModel* model) override;
    void OnExit() override;
    void OnRefresh() override;
};

}  // namespace UI
