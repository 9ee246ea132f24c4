#pragma once

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "ui/shop/UISlotShopPackage.h"

namespace UI {

class ActiveToggler;
class UINoti;

// A free or advert package taken once per reset: while taken it shows the time until it is back, and it sends its
// advert impression each time it becomes available.
class UISlotShopPackageFree : public UISlotShopPackage {
public:
    enum class State { None = 0, Possible = 1, Impossible = 2 };

    void OnEnter(const std::string& key) override;
    void OnRefresh() override;
    void OnRefreshLeftTime();
    void OnExit() override;

    State GetState();
    // The free mark shows for a Free-priced row, the advert mark for an advert-priced one.
    void OnRefreshPrice();
    // The same state does nothing; entering Possible sends the advert impression. std::out_of_range outside the
    // list.
    void Transition(State state);
    State state() const { return _state; }

    platform::WeakRef<UIText> txtLeftTime;
    platform::WeakRef<ActiveToggler> toggleClose;
    platform::WeakRef<ActiveToggler> toggleFree;
    platform::WeakRef<ActiveToggler> toggleAd;
    platform::WeakRef<UINoti> uiNoti;

private:
    platform::Routine EverySecond();
    platform::Coroutine timer;
    State _state = State::None;
};

}  // namespace UI
