#pragma once
// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================

#include "ui/HUDModel.h"
#include "platform/engine/Type.h"

namespace Tessary::UI {
class UIBasePopupParam;
}

namespace UI {

class HUDSampleParam;

// What the HUDSample screen's view shows, for one opening.
class HUDSampleModel : public ::UI::HUDModel {
public:
    using Base = ::UI::HUDModel;
    using Base::OnEnter;

    // The parameter this opening was given, as the screen's own type; none when it is of another type.
    HUDSampleParam* Param() const;

    void OnEnter(::platform::Type popupStateType, ::Tessary::UI::UIBasePopupParam* param) override;
    void OnExit() override;
};

}  // namespace UI
