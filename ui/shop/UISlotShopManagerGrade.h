#pragma once

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "ui/shop/UISlotShop.h"

class FocusObject;

namespace UI {

class ActiveToggler;
class UIGachaInfo;
class UINoti;

// A normal or premium hire product; its second product (subKey) is the free advert draw of the grade, with the
// time until the next one.
class UISlotShopManagerGrade : public UISlotShop {
public:
    void OnEnter(const std::string& key) override;
    void OnRefresh() override;
    void OnRefreshLeftTime();
    void OnExit() override;
    // The free advert draw's button.
    void OnAdsBtnClick();

    platform::WeakRef<ActiveToggler> toggler;
    platform::WeakRef<FocusObject> focusObject;
    platform::WeakRef<UIText> txtFreeLeftTime;
    platform::WeakRef<UIGachaInfo> gachaInfo;
    platform::WeakRef<UINoti> uiNoti;

private:
    bool IsFreeDrawReady() const;
    platform::Routine EverySecond();
    platform::Coroutine timer;
};

}  // namespace UI
