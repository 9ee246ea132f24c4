#pragma once

// One world HUD element as HUDManager drives it; the HUD base implements it.
class IHudElement {
public:
    virtual ~IHudElement() = default;
    // The element's kind (its HUD kind's number).
    virtual int kind() const = 0;
    virtual void Process() = 0;
    // Ends the element; it unregisters itself from the manager.
    virtual void OnExit() = 0;
};
