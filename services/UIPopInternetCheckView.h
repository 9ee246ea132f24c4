#pragma once

#include "Tessary/Popup/UIBasePopupViewT.h"
#include "services/UIPopInternetCheckModel.h"

// Tells the player there is no connection; its button closes it, and the title checks again.
class UIPopInternetCheckView : public Tessary::UI::UIBasePopupViewT<UIPopInternetCheckModel> {
public:
    void OnBtnClose();
};
