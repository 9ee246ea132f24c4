#include "Tessary/Event/EventDelivery.h"

#include <string>

#include "platform/engine/Debug.h"

namespace Tessary {

namespace {

// The error that was logged last: the outer deliveries it passes through on its way out stay silent.
thread_local std::exception_ptr lastLogged;

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

void EventDelivery::LogFailure(std::string_view bus, const EventMessage* msg, const platform::Type& receiver) {
    std::exception_ptr current = std::current_exception();
    if (current == lastLogged) return;
    lastLogged = current;
    std::string text = "Message \"" + (msg ? msg->Msg : std::string()) + "\" failed in " + receiver.FullName() + ": " +
                       Describe(current);
    platform::Debug::LogError(text, bus);
}

}  // namespace Tessary
