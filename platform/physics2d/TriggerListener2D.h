#pragma once

namespace platform {

class Collider2D;

// Mixed into a component that wants to hear of trigger overlaps on its object: `other` is the collider of the
// other object (its gameObject() names it). Only enabled components on active objects hear them. A callback may
// destroy or deactivate anything; the pass checks each object again before its turn.
class TriggerListener2D {
public:
    virtual ~TriggerListener2D() = default;
    // The overlap began in this frame's trigger pass.
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    // The overlap ended: they moved apart, or one was disabled or deactivated.
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
};

}  // namespace platform
