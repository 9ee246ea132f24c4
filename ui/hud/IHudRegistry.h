#pragma once

namespace Tessary {
class EventMessage;
}

// The registry of the world's HUD elements as the world states, the mode screens and the mini-game drive it.
// HUDManager implements it.
class IHudRegistry {
public:
    virtual ~IHudRegistry() = default;
    // Starts an empty registry for a new screen.
    virtual void OnEnter() = 0;
    // Ends every registered element and empties the registry.
    virtual void OnExit() = 0;
    // The per-frame step of every registered element.
    virtual void Process() = 0;
    // A UI message for every registered element, newest first.
    virtual void OnEvent(Tessary::EventMessage* msg) = 0;
    // Toggles every registered element of that kind, oldest first.
    virtual void Toggle(int kind, bool isOn) = 0;
};
