/*
 * Keeps one holder of registered callbacks and the player's start records, so the title can call
 * into other rooms without including them. Entries are looked up through HeldTitle() on each call,
 * so a later registration replaces the earlier one at once. A missing initializer or link opener
 * is logged and skipped, while missing product ids give an empty list and a missing player start
 * gives null, both without a log.
 */
#include "flow/TitleNeighbours.h"

#include <array>

#include "Tessary/Log/LogEx.h"
#include "core/Locator.h"
#include "flow/IPlayerStart.h"

namespace {

// Names for the log line, in the order of the Manager enum, whose value indexes both this array
// and the initializers: CheatManager is 2 and reads the third entry. A new enumerator needs both
// arrays extended.
constexpr std::array<const char*, 4> MANAGER_NAMES = {"CondiManager", "UnlockManager", "CheatManager", "StatResearch"};

struct TitleHeld {
    std::shared_ptr<IPlayerStart> playerStart;
    std::array<std::function<void()>, 4> initializers;
    std::function<std::vector<std::string>()> inAppProductIds;
    std::function<void(TitleNeighbours::Link)> linkOpener;
};

TitleHeld& HeldTitle() { return Locator<TitleNeighbours, TitleHeld>::held(); }

}  // namespace

// The pointer is borrowed from the held shared_ptr, so it should not be kept across a new
// registration or a Reset.
IPlayerStart* TitleNeighbours::playerStart() { return HeldTitle().playerStart.get(); }
void TitleNeighbours::playerStart(std::shared_ptr<IPlayerStart> value) { HeldTitle().playerStart = std::move(value); }

void TitleNeighbours::initializer(Manager manager, std::function<void()> init) {
    HeldTitle().initializers[static_cast<size_t>(manager)] = std::move(init);
}

bool TitleNeighbours::Initialize(Manager manager) {
    const auto& init = HeldTitle().initializers[static_cast<size_t>(manager)];
    if (!init) {
        LogEx::L(Log::App, "{0} is not registered; its initialisation is skipped",
                 MANAGER_NAMES[static_cast<size_t>(manager)]);
        return false;
    }
    // Nothing remembers that an initializer has run; a second call runs it again.
    init();
    return true;
}

void TitleNeighbours::inAppProductIds(std::function<std::vector<std::string>()> source) {
    HeldTitle().inAppProductIds = std::move(source);
}

std::vector<std::string> TitleNeighbours::InAppProductIds() {
    return HeldTitle().inAppProductIds ? HeldTitle().inAppProductIds() : std::vector<std::string>{};
}

void TitleNeighbours::linkOpener(std::function<void(Link)> opener) { HeldTitle().linkOpener = std::move(opener); }

void TitleNeighbours::OpenLink(Link link) {
    if (!HeldTitle().linkOpener) {
        LogEx::W(Log::UI, "no link opener is registered; the page is not opened");
        return;
    }
    HeldTitle().linkOpener(link);
}

bool TitleNeighbours::IsRegistered(Manager manager) {
    return static_cast<bool>(HeldTitle().initializers[static_cast<size_t>(manager)]);
}
bool TitleNeighbours::HasInAppProductIds() { return static_cast<bool>(HeldTitle().inAppProductIds); }
bool TitleNeighbours::HasLinkOpener() { return static_cast<bool>(HeldTitle().linkOpener); }

void TitleNeighbours::Reset() { Locator<TitleNeighbours, TitleHeld>::Clear(); }
