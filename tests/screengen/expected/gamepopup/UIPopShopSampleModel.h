#pragma once
// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================

#include "ui/UIPopupModel.h"
#include "platform/engine/Type.h"

namespace Tessary::UI {
class UIBasePopupParam;
}

namespace UI {

class UIPopShopSampleParam;

// What the UIPopShopSample screen's view shows, for one opening.
class UIPopShopSampleModel : public ::UI::UIPopupModel {
public:
    using Base = ::UI::UIPopupModel;
    using Base::OnEnter;

    // The parameter this opening was given, as the screen's own type; none when it is of another type.
    UIPopShopSampleParam* Param() const;

    void OnEnter(::platform::Type popupStateType, ::Tessary::UI::UIBasePopupParam* param) override;
    void OnExit() override;
};

}  // namespace UI
