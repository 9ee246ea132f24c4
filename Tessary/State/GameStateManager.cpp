#include "Tessary/State/GameStateManager.h"

#include <memory>
#include <utility>

#include "Tessary/Event/EventDelivery.h"

namespace Tessary {

namespace {
constexpr std::string_view BUS = "Tessary.GameStateManager";
}

void GameStateManager::Awake() {
    MonoSingletonWithCreateDontDestory<GameStateManager>::Awake();
    MainFSM = std::make_unique<MainMachine>(this, false);
    SubFSM = std::make_unique<SubMachine>(this);
}

BaseGameState* GameStateManager::GetCurrentState() const {
    return MainFSM ? dynamic_cast<BaseGameState*>(MainFSM->CurrentState) : nullptr;
}

void GameStateManager::OnEvent(EventMessage* msg, bool isAutoRemove) {
    if (msg == nullptr) return;
    const AutoRemove autoRemove(msg, isAutoRemove);

    // A mode state requested but not yet applied gets nothing.
    if (BaseGameState* main = GetCurrentState()) EventDelivery::Invoke(BUS, msg, main, [&] { main->OnEvent(msg); });

    // Oldest first, reading the length at every step: a sub-state added at once during the walk gets the
    // message too; queued additions get nothing, queued removals still do.
    if (SubFSM) {
        for (size_t i = 0; i < SubFSM->CurrentStates.size(); ++i) {
            if (auto* sub = dynamic_cast<BaseGameSubState*>(SubFSM->CurrentStates[i]))
                EventDelivery::Invoke(BUS, msg, sub, [&] { sub->OnEvent(msg); });
        }
    }
}

EventMessage::Ptr GameStateManager::SendEventMessageDontRemove(std::string_view msg, IEventParamPtr ps) {
    return DeliverDontRemove(msg, std::move(ps));
}

}  // namespace Tessary
