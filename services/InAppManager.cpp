#include "services/InAppManager.h"

#include "Tessary/Singleton/SingletonRegistry.h"
#include "flow/TitleNeighbours.h"
#include "platform/sdk/StoreService.h"

namespace {

struct State {
    bool answered = false;
};

State& S() {
    static State s;
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&InAppManager::Reset), true);
    (void)enrolled;
    return s;
}

}  // namespace

void InAppManager::Initialize() {
    (void)S();
    platform::StoreService::Initialize(TitleNeighbours::InAppProductIds(),
                                       [](const std::vector<std::string>&) { S().answered = true; });
}

bool InAppManager::IsInitialized() { return S().answered; }
void InAppManager::Reset() { S() = State{}; }
