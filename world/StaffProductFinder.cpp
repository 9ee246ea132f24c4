/*
 * Turns physics enter and exit callbacks into range notices for one staff member, handing over the
 * Unit on the other collider's object; once that staff member is gone, both callbacks do nothing.
 */
#include "world/StaffProductFinder.h"

#include "platform/engine/GameObject.h"
#include "platform/physics2d/Collider2D.h"
#include "world/Staff.h"

namespace {

// A null result is not filtered out by the callers: the staff member receives it as it is.
Unit* UnitOf(platform::Collider2D* other) {
    return other != nullptr ? other->gameObject()->GetComponent<Unit>() : nullptr;
}

}  // namespace

Staff* StaffProductFinder::staff() const { return staff_.get(); }
void StaffProductFinder::staff(Staff* owner) { staff_ = owner; }

void StaffProductFinder::OnTriggerEnter2D(platform::Collider2D* other) {
    if (Staff* owner = staff_.get()) owner->OnTargetInRange(UnitOf(other));
}

void StaffProductFinder::OnTriggerExit2D(platform::Collider2D* other) {
    if (Staff* owner = staff_.get()) owner->OnTargetOutRange(UnitOf(other));
}
