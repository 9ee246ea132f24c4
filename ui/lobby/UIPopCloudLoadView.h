#pragma once

#include <memory>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "platform/time/TimeSpan.h"
#include "ui/lobby/UIPopCloudLoadModel.h"
#include "ui/UIPopupViewT.h"

namespace UI {
class ActiveToggler;
class UIText;
}  // namespace UI
namespace UserData {
class UserDataCore;
}
class UICloudData;

// The cloud copy beside the device's state, the cool-down since the last load, and the load itself: the lobby
// comes back with the cloud copy in place of the device's state.
class UIPopCloudLoadView : public UI::UIPopupViewT<UIPopCloudLoadModel> {
public:
    static constexpr const char* COOLTIME_KEY = "CLOUD_LOAD_COOLTIME";
    static constexpr float REFRESH_SEC = 1.0f;
    static constexpr float LOAD_OVERLAY_SEC = 5.0f;

    UIPopCloudLoadView();
    ~UIPopCloudLoadView() override;

    platform::WeakRef<UICloudData> savedData;
    platform::WeakRef<UICloudData> curData;
    std::unique_ptr<UserData::UserDataCore> cloudData;
    platform::WeakRef<UI::ActiveToggler> leftTimeToggler;
    platform::WeakRef<UI::UIText> txtLoadLeftTime;

    void OnEnter(UIPopCloudLoadModel* model) override;
    void OnExit() override;
    void OnRefresh() override;
    void OnBtnLoad();
    void OnLoadData();
    // The cool-down still to wait, never below zero nor above the whole cool-down (a clock set back).
    platform::TimeSpan GetCloudLoadCoolTime() const;
    bool IsCloudCoolTimeOn() const;
    void RefreshCoolTime();

private:
    static platform::Routine RefreshEverySecond(platform::WeakRef<UIPopCloudLoadView> self);
    platform::Coroutine refreshCo;
};
