/*
 * Keeps one callback for the whole program: enter(value) stores it and Enter() runs it, or logs a
 * warning while none is stored.
 */
#include "ui/events/EventWorldEntry.h"

#include "Tessary/Log/LogEx.h"
#include "platform/engine/StaticRegistries.h"

namespace {

std::function<void()>& Hook() {
    static std::function<void()> hook;
    // A static's initialiser runs once, so however often Hook() is called the callback is enrolled
    // a single time.
    static const bool enrolled =
        (platform::StaticRegistries::Enrol(
             "event world entry", [] { Hook() = nullptr; }, [] { return !Hook(); }),
         true);
    (void)enrolled;
    return hook;
}

}  // namespace

void EventWorldEntry::Enter() {
    if (const auto& hook = Hook()) {
        hook();
        return;
    }
    LogEx::W(Log::UI, "no scene change into the event world is registered");
}

// A later registration replaces the earlier one.
void EventWorldEntry::enter(std::function<void()> value) { Hook() = std::move(value); }

bool EventWorldEntry::IsRegistered() { return static_cast<bool>(Hook()); }
