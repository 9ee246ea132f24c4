#pragma once

// The pachinko play of this run, as the run-time data resets and reads it.
class IPachinkoPlayData {
public:
    virtual ~IPachinkoPlayData() = default;
    virtual void Init() = 0;
    virtual bool isPlaying() const = 0;
};
