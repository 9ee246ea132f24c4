#pragma once

#include <string>

#include "Tessary/State/BaseGameState.h"
#include "modes/ISceneLoadable.h"
#include "platform/engine/WeakRef.h"

class SceneLoadState;

// What the Ready states of the modes share: on entry they queue the loader of their scene (unless asked not to
// load), let the scene activate once its data is there, and when it is active (or its load failed) drop the
// loader and switch at once to their Run state.
class SceneReadyState : public Tessary::BaseGameState, public ISceneLoadable {
public:
    // No parameter, or none in it: load; an EventParam<bool>: load when it holds true; others keep the last choice.
    void SetParams(Tessary::IEventParamPtr stateParams) override;
    void OnEnter() override;
    void OnUpdate() override;

    bool IsSceneLoaded() override { return SceneLoader == nullptr; }
    using Tessary::BaseGameState::SetNextState;  // the machine's own switch stays callable
    virtual void SetNextState() = 0;
    void RemoveSceneLoader();

    // The loader lives among the machine's sub-states, which may free it first.
    platform::WeakRef<SceneLoadState> SceneLoader;
    bool IsSceneLoad = true;

protected:
    virtual std::string SceneName() const = 0;
    virtual void OnRequested() {}
    virtual void OnEntered() {}
};
