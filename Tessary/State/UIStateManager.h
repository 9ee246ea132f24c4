#pragma once

#include <string_view>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/IEventParam.h"
#include "Tessary/State/BaseStateManager.h"
#include "Tessary/State/BaseUIState.h"
#include "Tessary/State/BaseUISubState.h"

namespace Tessary {

// The persistent owner of the UI's screen machine (with rollback history), its sub-state machine and the UI bus;
// it also turns the device back key into "OnClickBackKey". A message goes to the current screen, then to the
// screen waiting to switch in, then to the sub-states, newest first; each passes it to its popups first.
class UIStateManager : public BaseStateManager<UIStateManager, BaseUISubState> {
public:
    BaseUIState* GetCurState() const;

    // --- the UI bus ---
    void OnEvent(EventMessage* msg, bool isAutoRemove);

    // Delivers and hands the message to the caller; releasing the handle gives it back. None without a manager.
    static EventMessage::Ptr SendDontRemove(std::string_view msg, IEventParamPtr ps);

protected:
    // The screen machine keeps a rollback history.
    void Awake() override;
    // The screen machine's step, the sub machine's step, then the back key.
    void Update() override;
};

}  // namespace Tessary
