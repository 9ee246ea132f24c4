#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace Tessary {

class Sequence;
class SequenceObject;

// Runs an object's motion steps group by group: every step of one order together, then the next order. The chain
// completes when the last order's group ends; a gap in the orders stops it without completing.
class Sequencer : public platform::Component {
public:
    static constexpr bool COPYABLE = true;
    static constexpr const char* LOG_PREFIX = "[Tessary Sequencer]";
    using CompleteAction = std::function<void(SequenceObject*)>;

    Sequencer() = default;
    // A copy finds its own steps when it is created.
    Sequencer(const Sequencer& other) : platform::Component(other) {}

    // Collects the steps of this object and its active children, in discovery order.
    void Initialize();
    void AddSequence(Sequence* sequence);
    void Play(int index);
    void OnEndSequence(int endIndex);
    void End() { curPlayIndex = 0; }
    void SetCompleteEvent(CompleteAction action) { onComplete = std::move(action); }
    // The group's steps, or none.
    const std::vector<Sequence*>* GetSequences(int index) const;

    static void LogE(const std::string& text);
    static void LogI(const std::string& text);
    static void LogW(const std::string& text);

    std::map<int, std::vector<Sequence*>> sequences;
    int curPlayIndex = -1;
    int lastIndex = 0;
    CompleteAction onComplete;
    SequenceObject* seqObj = nullptr;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Tessary
