#pragma once

#include <string>

namespace Tessary {

// What a step of a sequence sees of its sequencer: its own progress and the calls that schedule the next step.
class ISeqProc {
public:
    virtual ~ISeqProc() = default;
    virtual float curProcProgress() const = 0;
    virtual void curProcProgress(float value) = 0;
    virtual void GoAgain() = 0;
    virtual void Go(const std::string& procName) = 0;
    virtual void GoNext() = 0;
};

}  // namespace Tessary
