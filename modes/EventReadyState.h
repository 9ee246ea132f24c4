#pragma once

#include "modes/SceneReadyState.h"

// The event mode's Ready state: loads the "Event" scene (unless asked not to), then enters EventRunState.
class EventReadyState : public SceneReadyState {
public:
    void SetNextState() override;

protected:
    std::string SceneName() const override { return "Event"; }
    // The UI machine moves to the event's UI Ready state.
    void OnRequested() override;
};
