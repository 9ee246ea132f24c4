#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/events/UIPopEventGuideModel.h"

namespace UI {
class UIText;
}

// One help text of the event screens, closed by its button.
class UIPopEventGuideView : public UI::UIPopupViewT<UIPopEventGuideModel> {
public:
    platform::WeakRef<UI::UIText> txtDecs;

    void OnEnter(UIPopEventGuideModel* model) override;
};
