#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "platform/ui/InputField.h"
#include "ui/lobby/UIPopEnterCouponModel.h"
#include "ui/UIPopupViewT.h"

// The coupon entry: a code field that shows what is typed in upper case, and the enter button, which hands the
// code to the coupon rules; the popup stays open for another code.
class UIPopEnterCouponView : public UI::UIPopupViewT<UIPopEnterCouponModel> {
public:
    platform::WeakRef<platform::InputField> inputField;

    void OnEnter(UIPopEnterCouponModel* model) override;
    void OnExit() override;
    void OnBtnEnter();
    // Writes the upper-case form back without notifying, so the change listener does not run on its own write.
    void SetForceUpper(const std::string& txt);

private:
    platform::InputField::ListenerId upperListener = 0;
};
