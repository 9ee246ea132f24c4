#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"

// The timed burning boost of a manager, a staff member or a truck: burning for a given number of seconds of game
// time, with the owner told when it starts (true) and stops (false).
class Burner : public platform::Component {
public:
    using Toggle = std::function<void(bool)>;

    Burner() : platform::Component(false) {}

    void OnEnter(Toggle onToggleBurning);
    // Callers start it only when it is not burning.
    void OnStartBurning(float duration);
    void OnStopBurning();
    // Cancels a pending stop, tells the owner it stopped and forgets the owner.
    void OnExit();
    bool IsBurning() const { return _isBurning; }

protected:
    void OnDestroy() override;

private:
    void CancelStop();

    bool _isBurning = false;
    Toggle _onToggleBurning;
    platform::Coroutine stopHandle;
};
