#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"

class UISpineRenderer;

// A manager's portrait in a shop slot: the manager's action plays, then its idle loops, and the action comes back
// every (action term + action length) x 0.6 seconds.
class UIManagerSpineRenderer : public platform::Component {
public:
    static constexpr bool COPYABLE = true;

    UIManagerSpineRenderer() : platform::Component(false) {}
    UIManagerSpineRenderer(const UIManagerSpineRenderer& other) : platform::Component(other), render(other.render) {}

    virtual void OnEnter(const std::string& manKey);
    virtual void OnExit();
    virtual void OnRefresh();

    UISpineRenderer* render = nullptr;  // authored; the one on this object or its children otherwise

protected:
    void Awake() override;

private:
    void StopLoop();
    platform::Routine AnimationLoop(std::string manKey);

    platform::Coroutine animCo;
    std::string _manKey;
};
