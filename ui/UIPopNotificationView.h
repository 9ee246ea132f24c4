#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/UIPopNotificationModel.h"
#include "ui/UIPopupViewT.h"

namespace UI {

class UIText;

// The plain notice: its text, and a close.
class UIPopNotificationView : public UIPopupViewT<UIPopNotificationModel> {
public:
    platform::WeakRef<UIText> txtContents;

    void OnEnter(UIPopNotificationModel* model) override;
    void OnRefresh() override;
};

}  // namespace UI
