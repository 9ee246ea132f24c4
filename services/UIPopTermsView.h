#pragma once

#include "Tessary/Popup/UIBasePopupViewT.h"
#include "services/UIPopTermsModel.h"

// The terms of use with links to the terms of service and the privacy policy. Its confirm button closes it, and
// closing it is the player's agreement.
class UIPopTermsView : public Tessary::UI::UIBasePopupViewT<UIPopTermsModel> {
public:
    void OnBtnLinkTemrs();
    void OnBtnLinkPersonal();
    void OnBtnConfirm();
};
