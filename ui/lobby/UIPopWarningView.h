#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/lobby/UIPopWarningModel.h"
#include "ui/UIPopupViewT.h"

namespace UI {
class UIText;
}

// The warning before a cloud save or load: its text, a confirm and a cancel (the base's buttons, which close the
// popup and then run the opener's action).
class UIPopWarningView : public UI::UIPopupViewT<UIPopWarningModel> {
public:
    platform::WeakRef<UI::UIText> txtContents;

    void OnEnter(UIPopWarningModel* model) override;
    void OnRefresh() override;
};
