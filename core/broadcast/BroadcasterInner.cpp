/*
 * Keeps the one table behind the broadcaster and decides when its entries go. DropDestroyed and
 * OnListenerDisabled erase an entry once its list is empty, so that the presence of a key can
 * stand for having a listener. The leak report relies on the same clean-up, and the text helpers
 * at the end word the errors that the header's templates throw.
 */
#include "core/broadcast/BroadcasterInner.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/StaticRegistries.h"

namespace RaroroduVodize {

BroadcasterInner::Table& BroadcasterInner::tableName() {
    static Table table;
    // Runs once, on the first call. The emptiness check calls tableName() again, so it must not
    // run before enrolled is initialised: re-entering a static's initialisation is undefined.
    static const bool enrolled = (platform::StaticRegistries::Enrol("the broadcaster", &BroadcasterInner::Reset,
                                                                    [] { return tableName().empty(); }),
                                  true);
    (void)enrolled;
    return table;
}

void BroadcasterInner::OnListenerDisabled(const std::string& eventName) {
    const std::unique_ptr<CallBase>* stored = tableName().Get(eventName);
    // A null list counts as empty: try_emplace in OnListenerEnable leaves one until a list is
    // stored.
    if (stored != nullptr && (!*stored || (*stored)->IsEmpty())) {
        tableName().erase(eventName);
    }
}

void BroadcasterInner::OnBroadcastMessage(const std::string& eventName, TypeOfMessage type) {
    // Tests the key alone, so DropDestroyed has to run before this for destroyed owners not to
    // count.
    if (type == TypeOfMessage::requireReceiver && !tableName().contains(eventName)) {
        throw MessageException(fmt::format("Sending message {0} but no listener found.", eventName));
    }
}

BroadcasterInner::MessageException BroadcasterInner::GenerateMessageException(const std::string& eventName) {
    return MessageException(fmt::format(
        "Sending message {0} but listeners have a different kind of signature than the broadcaster.", eventName));
}

void BroadcasterInner::DropDestroyed(const std::string& eventName) {
    std::unique_ptr<CallBase>* stored = tableName().Get(eventName);
    // A null entry is left in place here; OnListenerDisabled is what erases those.
    if (stored == nullptr || !*stored) {
        return;
    }
    (*stored)->DropDestroyed();
    if ((*stored)->IsEmpty()) {
        tableName().erase(eventName);
    }
}

void BroadcasterInner::WriteLeakReport() {
    // Destroyed owners count as unregistered, so they are no leak.
    for (const std::string& name : tableName().Keys()) {
        // May erase the entry, hence a pass over Keys() and not over the table itself.
        DropDestroyed(name);
    }
    for (const auto& [name, call] : tableName()) {
        platform::Debug::LogError(fmt::format("구독해제안된곳이 있습니다.! {0} {1} {2}", name,
                                              call ? call->TypeText() : std::string(),
                                              call ? call->LastMethodName() : std::string()));
    }
}

void BroadcasterInner::Reset() { tableName().clear(); }

std::string BroadcasterInner::InconsistentSignatureText(const std::string& eventName, const std::string& current,
                                                        const std::string& adding) {
    return fmt::format(
        "Attempting to enable listener with inconsistent signature for event name {0}. Current listeners have type "
        "{1} and listener being added has type {2}",
        eventName, current, adding);
}

std::string BroadcasterInner::UnknownNameText(const std::string& eventName) {
    return fmt::format(
        "Attempting to disable listener for type {0} but Broadcaster doesn't know about this event name.", eventName);
}

std::string BroadcasterInner::NullListenerText(const std::string& eventName) {
    return fmt::format("Attempting to disable listener with for event name {0} but current listener is null.",
                       eventName);
}

}  // namespace RaroroduVodize
