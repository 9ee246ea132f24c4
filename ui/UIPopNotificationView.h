#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/UIPopNotificationModel.h"
#include "ui/UIPopupViewT.h"
#include "ui/text/UIText.h"

namespace UI {

// Shows the notice; its button merely closes it.
class UIPopNotificationView : public UIPopupViewT<UIPopNotificationModel> {
public:
    void OnEnter(UIPopNotificationModel* model) override;
    void OnRefresh() override;

    platform::WeakRef<UIText> txtContents;
};

}  // namespace UI
