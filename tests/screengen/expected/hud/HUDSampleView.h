#pragma once
// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================

#include "ui/HUDViewT.h"
#include "ui/HUDSampleModel.h"

namespace UI {

// The HUDSample screen's view.
class HUDSampleView : public ::UI::HUDViewT<HUDSampleModel> {
public:
    using Base = ::UI::HUDViewT<HUDSampleModel>;

    void OnEnter(HUDSampleModel* model) override;
    void OnExit() override;
    void OnRefresh() override;
};

}  // namespace UI
