#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/factory/UIPopResearchAlarmModel.h"

namespace platform {
class Image;
}  // namespace platform
namespace UI {
class UIText;
}  // namespace UI

// A research announced under its title (discovered, completed) with its picture, name and level.
class UIPopResearchAlarmView : public UI::UIPopupViewT<UIPopResearchAlarmModel> {
public:
    platform::WeakRef<platform::Image> imgIcon;
    platform::WeakRef<UI::UIText> txtTitle;
    platform::WeakRef<UI::UIText> txtName;

    void OnEnter(UIPopResearchAlarmModel* model) override;
    void OnRefresh() override;
};
