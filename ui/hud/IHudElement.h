#pragma once

namespace Tessary {
class EventMessage;
}

// One world HUD element as HUDManager drives it; the HUD base implements it.
class IHudElement {
public:
    virtual ~IHudElement() = default;
    // The element's kind (its HUD kind's number).
    virtual int kind() const = 0;
    virtual void Process() = 0;
    // Ends the element; it unregisters itself from the manager.
    virtual void OnExit() = 0;
    // A UI message the screen passed on; the element picks what it needs.
    virtual void OnEvent(Tessary::EventMessage* msg) { (void)msg; }
    // Shows or hides the element when the manager toggles its kind.
    virtual void Toggle(bool isOn) { (void)isOn; }
};
