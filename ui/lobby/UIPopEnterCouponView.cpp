/*
 * Keeps the coupon field in upper case and sends its text to Coupon on enter. OnEnter adds the
 * change listener and OnExit removes it, with upperListener telling them whether one is set.
 */
#include "ui/lobby/UIPopEnterCouponView.h"

#include <cctype>

#include "rules/Coupon.h"

void UIPopEnterCouponView::OnEnter(UIPopEnterCouponModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
    // Zero means no listener, so entering twice adds no second one.
    if (platform::InputField* field = inputField.get(); field != nullptr && upperListener == 0) {
        upperListener = field->AddOnValueChanged([self = platform::WeakRef<UIPopEnterCouponView>(this)](
                                                     const std::string& txt) {
            if (UIPopEnterCouponView* view = self.get()) view->SetForceUpper(txt);
        });
    }
}

void UIPopEnterCouponView::OnExit() {
    if (platform::InputField* field = inputField.get(); field != nullptr && upperListener != 0) {
        field->RemoveOnValueChanged(upperListener);
    }
    upperListener = 0;
    UIPopupViewT::OnExit();
}

void UIPopEnterCouponView::SetForceUpper(const std::string& txt) {
    std::string upper = txt;
    // std::toupper takes values in the unsigned char range; a negative char would be undefined
    // behaviour.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == txt) return;
    if (platform::InputField* field = inputField.get()) field->SetTextWithoutNotify(upper);
}

void UIPopEnterCouponView::OnBtnEnter() {
    if (const platform::InputField* field = inputField.get()) Coupon::Request(field->text());
}
