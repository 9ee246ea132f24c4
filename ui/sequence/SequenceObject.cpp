/*
 * Puts an object at its start and runs its Sequencer from group 0, while serving the steps as the
 * ISeqObject they read sprite, transform and positions from. The completion callback is kept on
 * the sequencer, not here.
 */
#include "ui/sequence/SequenceObject.h"

#include "core/ExtentionMethodUI.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/sequence/Sequencer.h"

namespace Tessary {

void SequenceObject::Awake() {
    cTrf = transform();
    render = GetComponentInChildren<platform::SpriteRenderer>(true);
    sequencer = GetComponent<Sequencer>();
    cTrf->position(platform::Vector3(0, 0, 0));
    cTrf->localScale(platform::Vector3::one());
}

platform::Transform* SequenceObject::GetTransform() { return cTrf != nullptr ? cTrf : transform(); }

platform::Vector3 SequenceObject::GetCurPos() { return GetTransform()->position(); }

void SequenceObject::Play(const platform::Vector3& start, const platform::Vector3& dest, CompleteAction onComplete) {
    // Both positions must be stored before the sequencer plays, as the steps read them inside
    // their own Play.
    startPos = start;
    destPos = dest;
    GetTransform()->position(start);
    Rewind();
    // Made in code, the sequencer may have come after this object.
    if (sequencer == nullptr) sequencer = GetComponent<Sequencer>();
    // Without a sequencer the object stays at the start and onComplete is never called.
    if (sequencer == nullptr) return;
    sequencer->onComplete = std::move(onComplete);
    sequencer->Play(0);
}

void SequenceObject::Rewind() {
    GetTransform()->localScale(platform::Vector3::one());
    if (render != nullptr) ExtentionMethod::SetAlpha(render, 1.0f);
}

void SequenceObject::End() {
    if (sequencer != nullptr) sequencer->End();
}

}  // namespace Tessary
