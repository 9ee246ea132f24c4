/*
 * Runs each delayed callback as a coroutine on the registered component and keeps its handle under
 * an index until it finishes or is cancelled. The static calls forward to the component that woke
 * last.
 */
#include "Tessary/Cooldown/DelayCallbackManager.h"

#include <limits>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/YieldInstruction.h"

namespace Tessary {

int DelayCallbackManager::DelayCallback(float delay_time, std::function<void()> onCallback) {
    DelayCallbackManager* manager = Inst();
    return manager ? manager->delayCallback(delay_time, std::move(onCallback)) : -1;
}

void DelayCallbackManager::CancelDelayCallback(int index) {
    if (DelayCallbackManager* manager = Inst()) manager->cancelDelayCallback(index);
}

// The wrap avoids signed overflow: 2147483645 gives 2147483646, which gives 0.
int DelayCallbackManager::NextIndex(int last) {
    constexpr int LAST_HANDED_OUT = std::numeric_limits<int32_t>::max() - 1;
    return last >= LAST_HANDED_OUT ? 0 : last + 1;
}

int DelayCallbackManager::delayCallback(float delay_time, std::function<void()> onCallback) {
    if (Inst() == nullptr) return -1;
    // The counter moves even if the start is refused: after 4, a refusal uses up 5 and the next
    // success answers 6.
    _couroutine_index = NextIndex(_couroutine_index);
    const int index = _couroutine_index;
    platform::Coroutine run = StartCoroutine(Delayed(index, delay_time, std::move(onCallback)));
    // The engine refuses routines on an inactive object (and logs it): that callback will never run, so no
    // index is handed out for it.
    if (!run.IsValid()) return -1;
    _dic_coroutine[index] = run;
    return index;
}

void DelayCallbackManager::cancelDelayCallback(int index) {
    auto it = _dic_coroutine.find(index);
    if (it == _dic_coroutine.end()) return;
    // The handle is copied out first because erasing the entry invalidates the iterator.
    platform::Coroutine run = it->second;
    _dic_coroutine.erase(it);
    StopCoroutine(run);
}

platform::Routine DelayCallbackManager::Delayed(int index, float delay_time, std::function<void()> onCallback) {
    const platform::WaitForSeconds wait(delay_time);
    // Without this yield, a routine that starts at once could erase its index before delayCallback
    // has stored it.
    co_yield wait;
    if (onCallback) onCallback();
    _dic_coroutine.erase(index);
}

void DelayCallbackManager::Awake() {
    registered = this;
    // The static initialiser enrols the reset once, however many managers wake.
    static const bool enrolled = (SingletonRegistry::Enrol(&ResetRegistration), true);
    (void)enrolled;
}

// Clears the registration whether or not this was the registered manager.
void DelayCallbackManager::OnDestroy() { registered.reset(); }

void DelayCallbackManager::ResetRegistration() { registered.reset(); }

}  // namespace Tessary
