#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"

class UISpineRenderer;

// The portrait of a manager or pet in its info popup: the skeleton row's action plays once, its idle loops after
// it, and the action comes back every (action term + action length) seconds of game time.
class UIPopActorSpine : public platform::Component {
public:
    UIPopActorSpine() : platform::Component(false) {}

    // Stops a running loop and starts the one of that skeleton row.
    void OnRefresh(const std::string& spineKey);
    void OnExit();
    bool IsLooping() const { return animCo.IsRunning(); }
    // The seconds between two actions of the running loop; 0 before the loop has read its row.
    float wait() const { return _wait; }

    platform::WeakRef<UISpineRenderer> spine;

private:
    void StopLoop();
    platform::Routine AnimationLoop(std::string spineKey);

    platform::Coroutine animCo;
    float _wait = 0.0f;
};
