/*
 * Times one motion step and gives its subclasses their eased motions. Play reads the sprite,
 * transform and positions from the ISeqObject and resets the clock, Process adds frame time and
 * calls DoProcess until the duration is reached, and End reports the step's order through onEnd.
 */
#include "ui/sequence/Sequence.h"

#include "Tessary/Easing/Easing.h"
#include "core/ExtentionMethodUI.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "ui/sequence/ISeqObject.h"

namespace Tessary {

void Sequence::Awake() { seqObject = GetComponent<ISeqObject>(); }

void Sequence::Play(EndAction endAction) {
    if (seqObject != nullptr) {
        render = seqObject->GetRender();
        cTrf = seqObject->GetTransform();
        // Later groups start where the object is now.
        startPos = order == 0 ? seqObject->GetStartPos() : seqObject->GetCurPos();
        destPos = seqObject->GetDestPos();
    }
    onEnd = std::move(endAction);
    isPlaying = true;
    elapsedTime = 0.0f;
}

void Sequence::Process() {
    if (!isPlaying) return;
    elapsedTime += platform::Time::deltaTime();
    // With duration 1 and frames of 0.4 s, DoProcess runs at 0.4 and 0.8; the third frame reaches
    // 1.2 and ends the step.
    if (elapsedTime >= duration) {
        End();
    } else {
        DoProcess();
    }
}

void Sequence::End() {
    // Must be cleared before onEnd runs: the sequencer's callback reads isPlaying to tell whether
    // the whole group is done.
    isPlaying = false;
    elapsedTime = 0.0f;
    if (onEnd) onEnd(order);
}

void Sequence::MoveStraight(const platform::Vector3& a, const platform::Vector3& b) {
    if (cTrf != nullptr) cTrf->position(Easing::Ease(ease, a, b, Progress()));
}

void Sequence::MoveCurve(const platform::Vector3& a, const platform::Vector3& p, const platform::Vector3& b) {
    if (cTrf != nullptr) cTrf->position(Easing::Bezier(ease, a, p, b, Progress()));
}

void Sequence::Scaling(float startScale, float endScale) {
    if (cTrf != nullptr) cTrf->localScale(platform::Vector3::one() * Easing::Ease(ease, startScale, endScale, Progress()));
}

void Sequence::Fading(float startValue, float endValue) {
    if (render != nullptr) ExtentionMethod::SetAlpha(render, Easing::Ease(ease, startValue, endValue, Progress()));
}

}  // namespace Tessary
