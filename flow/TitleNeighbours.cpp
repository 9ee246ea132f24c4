#include "flow/TitleNeighbours.h"

#include <array>

#include "Tessary/Log/LogEx.h"
#include "core/Locator.h"
#include "flow/IPlayerStart.h"

namespace {

constexpr std::array<const char*, 4> MANAGER_NAMES = {"CondiManager", "UnlockManager", "CheatManager", "StatResearch"};

struct Held {
    std::shared_ptr<IPlayerStart> playerStart;
    std::array<std::function<void()>, 4> initializers;
    std::function<std::vector<std::string>()> inAppProductIds;
    std::function<void(TitleNeighbours::Link)> linkOpener;
};

Held& H() { return Locator<TitleNeighbours, Held>::held(); }

}  // namespace

IPlayerStart* TitleNeighbours::playerStart() { return H().playerStart.get(); }
void TitleNeighbours::playerStart(std::shared_ptr<IPlayerStart> value) { H().playerStart = std::move(value); }

void TitleNeighbours::initializer(Manager manager, std::function<void()> init) {
    H().initializers[static_cast<size_t>(manager)] = std::move(init);
}

bool TitleNeighbours::Initialize(Manager manager) {
    const auto& init = H().initializers[static_cast<size_t>(manager)];
    if (!init) {
        LogEx::L(Log::App, "{0} is not registered; its initialisation is skipped",
                 MANAGER_NAMES[static_cast<size_t>(manager)]);
        return false;
    }
    init();
    return true;
}

void TitleNeighbours::inAppProductIds(std::function<std::vector<std::string>()> source) {
    H().inAppProductIds = std::move(source);
}

std::vector<std::string> TitleNeighbours::InAppProductIds() {
    return H().inAppProductIds ? H().inAppProductIds() : std::vector<std::string>{};
}

void TitleNeighbours::linkOpener(std::function<void(Link)> opener) { H().linkOpener = std::move(opener); }

void TitleNeighbours::OpenLink(Link link) {
    if (!H().linkOpener) {
        LogEx::W(Log::UI, "no link opener is registered; the page is not opened");
        return;
    }
    H().linkOpener(link);
}

bool TitleNeighbours::IsRegistered(Manager manager) {
    return static_cast<bool>(H().initializers[static_cast<size_t>(manager)]);
}
bool TitleNeighbours::HasInAppProductIds() { return static_cast<bool>(H().inAppProductIds); }
bool TitleNeighbours::HasLinkOpener() { return static_cast<bool>(H().linkOpener); }

void TitleNeighbours::Reset() { Locator<TitleNeighbours, Held>::Clear(); }
