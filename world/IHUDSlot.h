#pragma once

// A slot HUD of a factory: the buy button of a staff slot, or a manager placement slot.
class IHUDSlot {
public:
    virtual ~IHUDSlot() = default;
    virtual void Toggle(bool isOn) = 0;
    // Manager slots redraw themselves; staff slots have nothing to redraw.
    virtual void OnRefresh() {}
    // Mirrored horizontally (its local x scale negated).
    virtual void Flip() {}
    virtual void OnExit() = 0;
};
