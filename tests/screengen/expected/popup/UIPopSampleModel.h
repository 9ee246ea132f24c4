#pragma once
// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================

#include "Tessary/Popup/UIBasePopupModel.h"
#include "platform/engine/Type.h"

namespace Tessary::UI {
class UIBasePopupParam;
}

namespace UI {

class UIPopSampleParam;

// What the UIPopSample screen's view shows, for one opening.
class UIPopSampleModel : public ::Tessary::UI::UIBasePopupModel {
public:
    using Base = ::Tessary::UI::UIBasePopupModel;
    using Base::OnEnter;

    // The parameter this opening was given, as the screen's own type; none when it is of another type.
    UIPopSampleParam* Param() const;

    void OnEnter(::platform::Type popupStateType, ::Tessary::UI::UIBasePopupParam* param) override;
    void OnExit() override;
};

}  // namespace UI
