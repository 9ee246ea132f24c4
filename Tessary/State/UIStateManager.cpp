#include "Tessary/State/UIStateManager.h"

#include <memory>
#include <utility>

#include "Tessary/Event/EventDelivery.h"
#include "Tessary/Event/EventName.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"

namespace Tessary {

namespace {
constexpr std::string_view UI_STATE_BUS = "Tessary.UIStateManager";
}  // namespace

void UIStateManager::Awake() {
    MonoSingletonWithCreateDontDestory<UIStateManager>::Awake();
    MainFSM = std::make_unique<MainMachine>(this, true);
    SubFSM = std::make_unique<SubMachine>(this);
}

void UIStateManager::Update() {
    BaseStateManager::Update();
    // Escape is the device's back key.
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) Send(EventName::OnClickBackKey);
}

BaseUIState* UIStateManager::GetCurState() const {
    return MainFSM ? dynamic_cast<BaseUIState*>(MainFSM->CurrentState) : nullptr;
}

void UIStateManager::OnEvent(EventMessage* msg, bool isAutoRemove) {
    if (msg == nullptr) return;
    const AutoRemove autoRemove(msg, isAutoRemove);

    // Sub-states added during this delivery are not served: the count is taken before anyone handles it.
    const size_t subCount = SubFSM ? SubFSM->CurrentStates.size() : 0;

    if (MainFSM) {
        if (auto* current = dynamic_cast<BaseUIState*>(MainFSM->CurrentState))
            EventDelivery::Invoke(UI_STATE_BUS, msg, current, [&] { current->OnEvent(msg); });
        // The screen waiting to switch in, read after the current one has handled it, so that one it chose
        // just now is served too; one it switched to at once is current already and gets nothing more.
        if (auto* waiting = dynamic_cast<BaseUIState*>(MainFSM->NextState))
            EventDelivery::Invoke(UI_STATE_BUS, msg, waiting, [&] { waiting->OnEvent(msg); });
    }

    if (SubFSM) {
        for (size_t i = subCount; i-- > 0;) {
            if (i >= SubFSM->CurrentStates.size()) continue;
            if (auto* sub = dynamic_cast<BaseUISubState*>(SubFSM->CurrentStates[i]))
                EventDelivery::Invoke(UI_STATE_BUS, msg, sub, [&] { sub->OnEvent(msg); });
        }
    }
}

EventMessage::Ptr UIStateManager::SendDontRemove(std::string_view msg, IEventParamPtr ps) {
    return DeliverDontRemove(msg, std::move(ps));
}

}  // namespace Tessary
