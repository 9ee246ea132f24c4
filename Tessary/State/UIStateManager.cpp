#include "Tessary/State/UIStateManager.h"

#include <string>
#include <utility>

#include "Tessary/Event/EventDelivery.h"
#include "Tessary/Event/EventName.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"

namespace Tessary {

namespace {
constexpr std::string_view BUS = "Tessary.UIStateManager";
}  // namespace

void UIStateManager::Awake()
{
    MonoSingletonWithCreateDontDestory<UIStateManager>::Awake();
    MainFSM = std::make_unique<MainMachine>(this, true);
    SubFSM = std::make_unique<SubMachine>(this);
}

void UIStateManager::Update()
{
    if (MainFSM)
        MainFSM->Update();
    if (SubFSM)
        SubFSM->Update();
    // Escape is the device's back key.
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape))
        Send(EventName::OnClickBackKey);
}

void UIStateManager::LateUpdate()
{
    if (MainFSM)
        MainFSM->LateUpdate();
    if (SubFSM)
        SubFSM->LateUpdate();
}

BaseUIState* UIStateManager::GetCurState() const
{
    return MainFSM ? dynamic_cast<BaseUIState*>(MainFSM->CurrentState) : nullptr;
}

bool UIStateManager::IsState(platform::Type type) const
{
    return (MainFSM && MainFSM->IsCurrentState(type)) || (SubFSM && SubFSM->IsCurrentState(type));
}

BaseUISubState* UIStateManager::GetSubState(platform::Type type) const
{
    return SubFSM ? dynamic_cast<BaseUISubState*>(SubFSM->GetCurrState(type)) : nullptr;
}

BaseUISubState* UIStateManager::AddSubState(const StateClass& type, IEventParamPtr nextParams)
{
    return SubFSM ? dynamic_cast<BaseUISubState*>(SubFSM->SetNextState(type, std::move(nextParams))) : nullptr;
}

BaseUISubState* UIStateManager::AddSubStateImmediately(const StateClass& type, IEventParamPtr nextParams)
{
    return SubFSM ? dynamic_cast<BaseUISubState*>(SubFSM->SetNextStateImmediately(type, std::move(nextParams)))
                  : nullptr;
}

void UIStateManager::RemoveSubState(platform::Type type)
{
    if (SubFSM)
        SubFSM->SetRemoveState(type, true);
}

void UIStateManager::RemoveSubStateImmediately(platform::Type type)
{
    if (SubFSM)
        SubFSM->SetRemoveStateImmediately(type);
}

void UIStateManager::RemoveSubState(BaseUISubState* state)
{
    if (SubFSM)
        SubFSM->SetRemoveState(state, true);
}

void UIStateManager::RemoveSubStateImmediately(BaseUISubState* state)
{
    if (SubFSM)
        SubFSM->SetRemoveStateImmediately(state);
}

void UIStateManager::OnEvent(EventMessage* msg, bool isAutoRemove)
{
    if (msg == nullptr)
        return;
    struct AutoRemove {
        EventMessage* msg;
        bool enabled;
        ~AutoRemove()
        {
            if (enabled)
                msg->Remove();
        }
    } autoRemove{msg, isAutoRemove};

    // Sub-states added during this delivery are not served: the count is taken before anyone handles it.
    const size_t subCount = SubFSM ? SubFSM->CurrentStates.size() : 0;

    if (MainFSM) {
        if (auto* current = dynamic_cast<BaseUIState*>(MainFSM->CurrentState))
            EventDelivery::Invoke(BUS, msg, current, [&] { current->OnEvent(msg); });
        // The screen waiting to switch in, read after the current one has handled it, so that one it chose
        // just now is served too; one it switched to at once is current already and gets nothing more.
        if (auto* waiting = dynamic_cast<BaseUIState*>(MainFSM->NextState))
            EventDelivery::Invoke(BUS, msg, waiting, [&] { waiting->OnEvent(msg); });
    }

    if (SubFSM) {
        for (size_t i = subCount; i-- > 0;) {
            if (i >= SubFSM->CurrentStates.size())
                continue;
            if (auto* sub = dynamic_cast<BaseUISubState*>(SubFSM->CurrentStates[i]))
                EventDelivery::Invoke(BUS, msg, sub, [&] { sub->OnEvent(msg); });
        }
    }
}

void UIStateManager::Send(std::string_view msg)
{
    if (IsValid())
        Deliver(msg, nullptr);
}

EventMessage::Ptr UIStateManager::SendDontRemove(std::string_view msg, IEventParamPtr ps)
{
    if (!IsValid())
        return nullptr;
    EventMessage::Ptr message = EventMessageManager::CreateMessage(msg, std::move(ps));
    Instance()->OnEvent(message.get(), false);
    return message;
}

void UIStateManager::Deliver(std::string_view msg, IEventParamPtr ps)
{
    EventMessage::Ptr message = EventMessageManager::CreateMessage(msg, std::move(ps));
    Instance()->OnEvent(message.get(), true);
}

}  // namespace Tessary
