#pragma once

#include "Tessary/State/BaseGameSubState.h"
#include "platform/engine/WeakRef.h"
#include "rules/ManagerTalkType.h"

class IManagerTalkBox;

namespace SubState {

// Lets one manager speech bubble play at a time. "OnStartManagerTalk" (IManagerTalkBox*, ManagerTalkType): a
// manager just placed replaces the bubble showing, an attack or an action talks only when none shows; nothing
// while the player has switched manager talk off. "OnCompleteManagerTalk" frees the stage.
class ManagerTalkState : public Tessary::BaseGameSubState {
public:
    void OnEvent(Tessary::EventMessage* msg) override;

    void OnStartManagerTalk(IManagerTalkBox* box, ManagerTalkType type);
    IManagerTalkBox* speeker() const { return _speeker.get(); }

private:
    // A bubble destroyed while it talks reads as nobody talking.
    platform::WeakRef<IManagerTalkBox> _speeker;
};

}  // namespace SubState
