#include "Tessary/State/GameStateManager.h"

#include <string>
#include <utility>

#include "Tessary/Event/EventDelivery.h"

namespace Tessary {

namespace {
constexpr std::string_view BUS = "Tessary.GameStateManager";
}

void GameStateManager::Awake()
{
    MonoSingletonWithCreateDontDestory<GameStateManager>::Awake();
    MainFSM = std::make_unique<MainMachine>(this, false);
    SubFSM = std::make_unique<SubMachine>(this);
}

void GameStateManager::Update()
{
    if (MainFSM)
        MainFSM->Update();
    if (SubFSM)
        SubFSM->Update();
}

void GameStateManager::LateUpdate()
{
    if (MainFSM)
        MainFSM->LateUpdate();
    if (SubFSM)
        SubFSM->LateUpdate();
}

BaseGameState* GameStateManager::GetCurrentState() const
{
    return MainFSM ? dynamic_cast<BaseGameState*>(MainFSM->CurrentState) : nullptr;
}

BaseGameSubState* GameStateManager::GetSubState(platform::Type type) const
{
    return SubFSM ? dynamic_cast<BaseGameSubState*>(SubFSM->GetCurrState(type)) : nullptr;
}

bool GameStateManager::IsState(platform::Type type) const
{
    return (MainFSM && MainFSM->IsCurrentState(type)) || (SubFSM && SubFSM->IsCurrentState(type));
}

BaseGameSubState* GameStateManager::AddSubState(const StateClass& type, IEventParamPtr nextParams)
{
    return SubFSM ? dynamic_cast<BaseGameSubState*>(SubFSM->SetNextState(type, std::move(nextParams))) : nullptr;
}

BaseGameSubState* GameStateManager::AddSubStateImmediately(const StateClass& type, IEventParamPtr nextParams)
{
    return SubFSM ? dynamic_cast<BaseGameSubState*>(SubFSM->SetNextStateImmediately(type, std::move(nextParams)))
                  : nullptr;
}

void GameStateManager::RemoveSubState(platform::Type type)
{
    if (SubFSM)
        SubFSM->SetRemoveState(type, true);
}

void GameStateManager::RemoveSubStateImmediately(platform::Type type)
{
    if (SubFSM)
        SubFSM->SetRemoveStateImmediately(type);
}

void GameStateManager::RemoveSubState(BaseGameSubState* state)
{
    if (SubFSM)
        SubFSM->SetRemoveState(state, true);
}

void GameStateManager::RemoveSubStateImmediately(BaseGameSubState* state)
{
    if (SubFSM)
        SubFSM->SetRemoveStateImmediately(state);
}

void GameStateManager::OnEvent(EventMessage* msg, bool isAutoRemove)
{
    if (msg == nullptr)
        return;
    // Cleared on the way out, also when a handler throws; the sender's handle gives it back to the pool.
    struct AutoRemove {
        EventMessage* msg;
        bool enabled;
        ~AutoRemove()
        {
            if (enabled)
                msg->Remove();
        }
    } autoRemove{msg, isAutoRemove};

    // A mode state requested but not yet applied gets nothing.
    if (BaseGameState* main = GetCurrentState())
        EventDelivery::Invoke(BUS, msg, main, [&] { main->OnEvent(msg); });

    // Oldest first, reading the length at every step: a sub-state added at once during the walk gets the
    // message too; queued additions get nothing, queued removals still do.
    if (SubFSM) {
        for (size_t i = 0; i < SubFSM->CurrentStates.size(); ++i) {
            if (auto* sub = dynamic_cast<BaseGameSubState*>(SubFSM->CurrentStates[i]))
                EventDelivery::Invoke(BUS, msg, sub, [&] { sub->OnEvent(msg); });
        }
    }
}

void GameStateManager::Send(std::string_view msg)
{
    if (IsValid())
        Deliver(msg, nullptr);
}

EventMessage::Ptr GameStateManager::SendEventMessageDontRemove(std::string_view msg, IEventParamPtr ps)
{
    if (!IsValid())
        return nullptr;
    EventMessage::Ptr message = EventMessageManager::CreateMessage(msg, std::move(ps));
    Instance()->OnEvent(message.get(), false);
    return message;
}

void GameStateManager::Deliver(std::string_view msg, IEventParamPtr ps)
{
    EventMessage::Ptr message = EventMessageManager::CreateMessage(msg, std::move(ps));
    Instance()->OnEvent(message.get(), true);
}

}  // namespace Tessary
