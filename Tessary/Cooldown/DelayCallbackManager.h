#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"

namespace Tessary {

// Calls a callback after a number of seconds of scaled game time and hands out an index by which the call can be
// cancelled before it happens. The component that was created last is the registered one.
class DelayCallbackManager : public platform::Component {
public:
    DelayCallbackManager() = default;
    // A copy of the scene object starts with nothing pending: the original's callbacks stay with it.
    DelayCallbackManager(const DelayCallbackManager& other) : platform::Component(other) {}
    static constexpr bool COPYABLE = true;
    DelayCallbackManager& operator=(const DelayCallbackManager&) = delete;

    // The registered instance, or none.
    static DelayCallbackManager* Inst() { return registered.get(); }

    // -1 when no manager is registered; otherwise the registered manager's delayCallback.
    static int DelayCallback(float delay_time, std::function<void()> onCallback);
    // Cancels on the registered manager; nothing when none is registered.
    static void CancelDelayCallback(int index);

    // Schedules the callback and answers its index; -1 when no manager is registered or this manager's object
    // is inactive (the engine starts no routine there).
    int delayCallback(float delay_time, std::function<void()> onCallback);
    // Stops a pending callback so that it never runs; an index that is not pending is ignored.
    void cancelDelayCallback(int index);

    // The index handed out after `last`: 1, 2, ... 2147483646, then 0 (2147483647 is never handed out).
    static int NextIndex(int last);
    // How many callbacks are waiting.
    size_t PendingCount() const { return _dic_coroutine.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine Delayed(int index, float delay_time, std::function<void()> onCallback);
    static void ResetRegistration();

    // Exactly the pending callbacks.
    std::unordered_map<int32_t, platform::Coroutine> _dic_coroutine;
    int32_t _couroutine_index = 0;

    static inline platform::WeakRef<DelayCallbackManager> registered;
};

}  // namespace Tessary
