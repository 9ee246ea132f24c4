/*
 * Turns an on/off flag into an animator trigger, doing nothing without an animator.
 */
#include "world/FxBurning.h"

#include "platform/render/Animator.h"

void FxBurning::Toggle(bool isOn) {
    if (platform::Animator* animator = anim.get()) animator->SetTrigger(isOn ? TRIGGER_BURNING : TRIGGER_IDLE);
}
