#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/physics2d/TriggerListener2D.h"

class Staff;

// The staff member's reach, on a trigger area of its template: products that come into it may be taken.
class StaffProductFinder : public platform::Component, public platform::TriggerListener2D {
public:
    StaffProductFinder() : platform::Component(false) {}

    // The staff member whose reach this is, set on the template.
    Staff* staff() const;
    void staff(Staff* owner);

    void OnTriggerEnter2D(platform::Collider2D* other) override;
    void OnTriggerExit2D(platform::Collider2D* other) override;

private:
    platform::WeakRef<Staff> staff_;
};
