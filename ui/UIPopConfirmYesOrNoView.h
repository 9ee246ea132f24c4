#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/UIPopConfirmYesOrNoModel.h"
#include "ui/UIPopupViewT.h"
#include "ui/text/UIText.h"

namespace UI {

// Asks the question; confirming runs the confirm callback after the dialog closed, refusing the cancel callback when one was given.
class UIPopConfirmYesOrNoView : public UIPopupViewT<UIPopConfirmYesOrNoModel> {
public:
    void OnEnter(UIPopConfirmYesOrNoModel* model) override;
    void OnRefresh() override;

    platform::WeakRef<UIText> contents;
};

}  // namespace UI
