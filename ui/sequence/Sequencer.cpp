/*
 * Groups steps by order and plays one group at a time. Play starts a group, Update drives its
 * steps, and each step's end comes back through OnEndSequence, which waits for the whole group
 * before it starts the next order or fires onComplete. curPlayIndex names the group that Update
 * drives, with -1 before the first.
 */
#include "ui/sequence/Sequencer.h"

#include "platform/engine/Debug.h"
#include "ui/sequence/Sequence.h"
#include "ui/sequence/SequenceObject.h"

namespace Tessary {

void Sequencer::Awake() {
    Initialize();
    seqObj = GetComponent<SequenceObject>();
}

void Sequencer::Initialize() {
    sequences.clear();
    lastIndex = 0;
    for (Sequence* sequence : GetComponentsInChildren<Sequence>(false)) AddSequence(sequence);
}

void Sequencer::AddSequence(Sequence* sequence) {
    sequences[sequence->order].push_back(sequence);
    if (sequence->order > lastIndex) lastIndex = sequence->order;
}

const std::vector<Sequence*>* Sequencer::GetSequences(int index) const {
    if (index > lastIndex) return nullptr;
    const auto it = sequences.find(index);
    return it != sequences.end() ? &it->second : nullptr;
}

void Sequencer::Play(int index) {
    const std::vector<Sequence*>* group = GetSequences(index);
    if (group == nullptr) return;
    // A step that ends inside its own Play must find the group already current.
    const std::vector<Sequence*> steps = *group;
    for (Sequence* step : steps) step->Play([this](int order) { OnEndSequence(order); });
    curPlayIndex = index;
}

void Sequencer::Update() {
    if (curPlayIndex < 0) return;
    const std::vector<Sequence*>* group = GetSequences(curPlayIndex);
    if (group == nullptr) return;
    // A step's end may start the next group; the rest of this one still takes its frame.
    const std::vector<Sequence*> steps = *group;
    for (Sequence* step : steps) step->Process();
}

void Sequencer::OnEndSequence(int endIndex) {
    // An ending step has already cleared its own isPlaying, so of two steps lasting 1 s and 2 s
    // the first returns here and the second goes on.
    if (const std::vector<Sequence*>* group = GetSequences(curPlayIndex)) {
        for (const Sequence* step : *group) {
            if (step->isPlaying) return;
        }
    }
    if (endIndex == lastIndex) {
        if (onComplete) {
            // Moved out and cleared before the call, so a callback that replays the object can set
            // a new onComplete without having it wiped.
            CompleteAction action = std::move(onComplete);
            onComplete = nullptr;
            action(seqObj);
        }
        return;
    }
    // With orders 0, 1 and 3 the chain stops after 1, as there is no group 2.
    if (GetSequences(curPlayIndex + 1) != nullptr) Play(curPlayIndex + 1);
}

void Sequencer::LogE(const std::string& text) { platform::Debug::LogError(std::string(LOG_PREFIX) + text); }
void Sequencer::LogI(const std::string& text) { platform::Debug::Log(std::string(LOG_PREFIX) + text); }
void Sequencer::LogW(const std::string& text) { platform::Debug::LogWarning(std::string(LOG_PREFIX) + text); }

}  // namespace Tessary
