/*
 * Keeps a single process-wide callback and runs it with a factory key, or logs that key when no
 * callback is set.
 */
#include "rules/ManagerSelectRequest.h"

#include <utility>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"

namespace {

ManagerSelectRequest::Opener& Slot() {
    static ManagerSelectRequest::Opener opener;
    // The comma expression always yields true; it exists so that the reset is enrolled once, on
    // the first access.
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol([] { Slot() = nullptr; }), true);
    (void)enrolled;
    return opener;
}

}  // namespace

void ManagerSelectRequest::Open(const std::string& facKey) {
    if (const Opener& open = Slot()) {
        open(facKey);
        return;
    }
    LogEx::L(Log::UI, "No screen to open the manager placement of " + facKey);
}

void ManagerSelectRequest::opener(Opener value) { Slot() = std::move(value); }

bool ManagerSelectRequest::HasOpener() { return static_cast<bool>(Slot()); }
