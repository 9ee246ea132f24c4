#pragma once

#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "ui/quick/UIQuick.h"

namespace platform {
class Image;
}
namespace UI {
class UIText;
}

// The discounted package on offer, with its discount and the time left; it looks again every second, so it goes
// as the discount ends and comes back with the next one.
class UIPackageDiscount : public UIQuick {
public:
    static constexpr float REFRESH_INTERVAL = 1.0f;

    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<UI::UIText> txtLeftTime;
    platform::WeakRef<UI::UIText> txtSale;
    std::string _pack;
    std::string _discountPack;

    void OnEnter() override;
    void OnExit() override;
    void OnRefresh() override;
    bool IsDiscounting() const;
    void SetPack();
    void OnRefreshLeftTime();
    void OnBtnOpenPackage();

private:
    static platform::Routine RepeatRefresh(platform::WeakRef<UIPackageDiscount> self);
    platform::Coroutine repeat_;
};
