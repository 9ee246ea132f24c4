#pragma once
// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================

#include "ui/UIPopupViewT.h"
#include "ui/UIPopShopSampleModel.h"

namespace UI {

// The UIPopShopSample screen's view.
class UIPopShopSampleView : public ::UI::UIPopupViewT<UIPopShopSampleModel> {
public:
    using Base = ::UI::UIPopupViewT<UIPopShopSampleModel>;

    void OnEnter(UIPopShopSampleModel* model) override;
    void OnExit() override;
    void OnRefresh() override;
};

}  // namespace UI
