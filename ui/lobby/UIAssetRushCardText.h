#pragma once

#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "ui/lobby/UIAssetText.h"

namespace UI {
class ActiveToggler;
}

// The rush-card counter: held of the most, and the time until the next card while it is not full.
class UIAssetRushCardText : public UIAssetText {
public:
    // Its timer starts with its first value.
    void OnEnter(WorldType worldType) override;
    std::string GetValueToString() const override;
    // Hides the timer while the cards are full; otherwise shows the refill time left and rewrites the value.
    void RefreshGoldRushTimer();

    platform::WeakRef<UI::ActiveToggler> timerToggler;
    platform::WeakRef<UI::UIText> timer;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine EverySecond();
    platform::Coroutine repeat;
};
