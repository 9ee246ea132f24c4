#pragma once

#include <memory>

#include "modes/WorldStateBase.h"

class IBackgroundController;

// Runs the current event world while the event mode is up, like the main world's state, with a backdrop, a
// shorter start-up that lets the world run before the offline reward, and music by the world's kind.
class EventWorldState : public WorldStateBase {
public:
    EventWorldState();
    ~EventWorldState() override;

    // Also a new backdrop controller.
    void SetParams(Tessary::IEventParamPtr stateParams) override;

    std::unique_ptr<IBackgroundController> backCon;

protected:
    // Also the event world's sound after a story or the pachinko board.
    bool HandleEvent(Tessary::EventMessage* msg) override;
    void OnEnterController() override;
    void OnExitController() override;
    void PlayWorldBgm(SoundManager& sound) override;
};
