#pragma once

#include <memory>
#include <string>

#include "core/broadcast/BroadcasterInner.h"
#include "core/broadcast/Call.h"
#include "core/broadcast/TypeOfMessage.h"

namespace RaroroduVodize {

// Process-wide notifications by name for widgets that sit on no state bus: Broadcaster<> for callbacks without a
// value, Broadcaster<T> for callbacks of one T. Both share one table, so a name carries one signature only.
// Callbacks run at once, in registration order, on the sender's thread.
template <typename... Args>
class Broadcaster {
    static_assert(sizeof...(Args) <= 1, "a broadcast carries at most one value");

public:
    // The shared table. The operations below reach it through BroadcasterInner::tableName(), which is ready
    // even while statics are still being set up.
    static inline BroadcasterInner::Table& tableNames = BroadcasterInner::tableName();

    static void EnableListener(const std::string& eventName, const Call<Args...>& handlingMethod) {
        BroadcasterInner::OnListenerEnable(eventName, handlingMethod);
        std::unique_ptr<CallBase>& stored = *BroadcasterInner::tableName().Get(eventName);
        if (!stored) {
            stored = std::make_unique<Call<Args...>>();
        }
        *static_cast<Call<Args...>*>(stored.get()) += handlingMethod;
        BroadcasterInner::OnListenerDisabled(eventName);  // a callback of a dead owner adds nothing
    }

    static void DisableListener(const std::string& eventName, const Call<Args...>& handlingMethod) {
        BroadcasterInner::OnListenerDisable(eventName, handlingMethod);
        std::unique_ptr<CallBase>& stored = *BroadcasterInner::tableName().Get(eventName);
        *static_cast<Call<Args...>*>(stored.get()) -= handlingMethod;
        BroadcasterInner::OnListenerDisabled(eventName);
    }

    static void SendEvent(const std::string& eventName, Args... va) {
        SendEvent(eventName, va..., BroadcasterInner::receiverMode);
    }

    static void SendEvent(const std::string& eventName, Args... va, TypeOfMessage messageType) {
        BroadcasterInner::DropDestroyed(eventName);
        BroadcasterInner::OnBroadcastMessage(eventName, messageType);
        const std::unique_ptr<CallBase>* stored = BroadcasterInner::tableName().Get(eventName);
        if (stored == nullptr) {
            return;
        }
        const auto* call = dynamic_cast<const Call<Args...>*>(stored->get());
        if (call == nullptr) {
            throw BroadcasterInner::GenerateMessageException(eventName);
        }
        // A copy: a callback may register or unregister under this very name while the others run.
        const Call<Args...> listeners = *call;
        listeners(va...);
    }

    // The leak report: one error line per name that still has listeners. Only the plain form writes.
    static void PrintAllListen() {
        if constexpr (sizeof...(Args) == 0) {
            BroadcasterInner::WriteLeakReport();
        }
    }
};

}  // namespace RaroroduVodize
