#pragma once

#include <functional>
#include <utility>

namespace platform {

// What a routine waits for after a co_yield. The scheduler reads it; game code uses the wait classes below.
struct WaitRequest {
    enum class Kind {
        NextFrame,    // co_yield nullptr
        Seconds,      // seconds on the routine's clock: game time, or real time in the real-time segment
        RealSeconds,  // seconds of real time, whatever the segment
        EndOfFrame,   // after rendering, before destruction
        FixedStep,    // the next fixed step
        Until,        // until the predicate holds, tested once per frame
        While,        // while the predicate holds, tested once per frame
    };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> predicate;
};

// A wait object a routine yields. It carries only what to wait for, never when the wait began, so one object
// can be yielded by any number of routines at once; each is timed from when it began waiting.
class YieldInstruction {
public:
    virtual ~YieldInstruction() = default;
    virtual WaitRequest Request() const = 0;
};

// Seconds of scaled game time (held while the time scale is 0); in the scheduler's real-time segment, real time.
class WaitForSeconds final : public YieldInstruction {
public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    float seconds() const { return seconds_; }
    WaitRequest Request() const override { return {WaitRequest::Kind::Seconds, seconds_, {}}; }

private:
    float seconds_;
};

// Seconds of real time, unaffected by the time scale.
class WaitForSecondsRealtime final : public YieldInstruction {
public:
    explicit WaitForSecondsRealtime(float seconds) : seconds_(seconds) {}
    float seconds() const { return seconds_; }
    WaitRequest Request() const override { return {WaitRequest::Kind::RealSeconds, seconds_, {}}; }

private:
    float seconds_;
};

class WaitForEndOfFrame final : public YieldInstruction {
public:
    WaitRequest Request() const override { return {WaitRequest::Kind::EndOfFrame, 0.0, {}}; }
};

class WaitForFixedUpdate final : public YieldInstruction {
public:
    WaitRequest Request() const override { return {WaitRequest::Kind::FixedStep, 0.0, {}}; }
};

// Resumes in the first frame in which the predicate holds (tested once per frame, from the next frame on).
class WaitUntil final : public YieldInstruction {
public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    WaitRequest Request() const override { return {WaitRequest::Kind::Until, 0.0, predicate_}; }

private:
    std::function<bool()> predicate_;
};

// Resumes in the first frame in which the predicate no longer holds.
class WaitWhile final : public YieldInstruction {
public:
    explicit WaitWhile(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    WaitRequest Request() const override { return {WaitRequest::Kind::While, 0.0, predicate_}; }

private:
    std::function<bool()> predicate_;
};

}  // namespace platform
