#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "Tessary/Collections/OrderedMap.h"
#include "core/broadcast/Call.h"
#include "core/broadcast/CallBase.h"
#include "core/broadcast/TypeOfMessage.h"

namespace RaroroduVodize {

// The process-wide table from an event name to the callbacks registered under it, and the checks that guard it.
// An entry exists while at least one callback is registered under its name. A callback whose owner has been
// destroyed counts as unregistered: every operation on a name first takes such callbacks out of it.
class BroadcasterInner {
public:
    using Table = Tessary::OrderedMap<std::string, std::unique_ptr<CallBase>>;

    class EnabledListenerException : public std::runtime_error {
    public:
        explicit EnabledListenerException(const std::string& msg) : std::runtime_error(msg) {}
    };
    class MessageException : public std::runtime_error {
    public:
        explicit MessageException(const std::string& msg) : std::runtime_error(msg) {}
    };

    static Table& tableName();
    // The mode of the sends that name none.
    static constexpr TypeOfMessage receiverMode = TypeOfMessage::requireReceiver;

    // Adds an empty entry for a new name; refuses a callback whose signature differs from the stored one.
    template <typename... Args>
    static void OnListenerEnable(const std::string& eventName, const Call<Args...>& listenerEnabled) {
        DropDestroyed(eventName);
        auto [it, added] = tableName().try_emplace(eventName);
        const std::unique_ptr<CallBase>& stored = it->second;
        if (stored && !dynamic_cast<const Call<Args...>*>(stored.get())) {
            throw EnabledListenerException(
                InconsistentSignatureText(eventName, stored->ShortTypeName(), listenerEnabled.ShortTypeName()));
        }
    }

    // Refuses a name the table does not know, and an entry holding no callback of this signature.
    template <typename... Args>
    static void OnListenerDisable(const std::string& eventName, const Call<Args...>&) {
        DropDestroyed(eventName);
        const std::unique_ptr<CallBase>* stored = tableName().Get(eventName);
        if (stored == nullptr) {
            throw EnabledListenerException(UnknownNameText(eventName));
        }
        if (!*stored || !dynamic_cast<const Call<Args...>*>(stored->get())) {
            throw EnabledListenerException(NullListenerText(eventName));
        }
    }

    // Deletes the entry once it holds no callback.
    static void OnListenerDisabled(const std::string& eventName);
    // Refuses a broadcast that requires a receiver when the name has none.
    static void OnBroadcastMessage(const std::string& eventName, TypeOfMessage type);
    static MessageException GenerateMessageException(const std::string& eventName);

    // Takes the callbacks of destroyed owners out of one name's entry, deleting the entry when none is left.
    static void DropDestroyed(const std::string& eventName);
    // One error line per entry, in table order: the name, the list's type and its last function.
    static void WriteLeakReport();
    // Empties the whole table, so that each test starts without listeners.
    static void Reset();

private:
    static std::string InconsistentSignatureText(const std::string& eventName, const std::string& current,
                                                 const std::string& adding);
    static std::string UnknownNameText(const std::string& eventName);
    static std::string NullListenerText(const std::string& eventName);
};

}  // namespace RaroroduVodize
