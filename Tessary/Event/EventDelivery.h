#pragma once

#include <exception>
#include <string_view>

#include "Tessary/Event/EventMessage.h"
#include "platform/engine/Type.h"

namespace Tessary {

// Hands a message to one receiver on behalf of a bus. A receiver that throws is logged once, with the
// message's name and the receiver's class, however deeply the sends were nested; the error then goes on
// to the sender, and the receivers after it do not get the message.
class EventDelivery {
public:
    template <class Receiver, class Call>
    static void Invoke(std::string_view bus, EventMessage* msg, Receiver* receiver, Call&& call) {
        try {
            call();
        } catch (...) {
            LogFailure(bus, msg, platform::Type::OfObject(*receiver));
            throw;
        }
    }

private:
    static void LogFailure(std::string_view bus, const EventMessage* msg, const platform::Type& receiver);
};

}  // namespace Tessary
