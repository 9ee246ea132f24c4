#pragma once

#include <functional>
#include <string>

#include "platform/sdk/SdkReadiness.h"

namespace platform {

// What every stand-in of an outside service shares: its name and its readiness. Answers go out as the
// readiness says; the delayed ones at the engine-services stage, on the main thread, and only to the engine
// that asked (a new engine drops what an earlier one still waited for).
class SdkService {
public:
    explicit SdkService(std::string name);
    SdkService(const SdkService&) = delete;
    SdkService& operator=(const SdkService&) = delete;

    const std::string& name() const { return name_; }
    const SdkReadiness& readiness() const { return readiness_; }
    void readiness(SdkReadiness value) { readiness_ = value; }

    // Runs `answer` now, after the readiness' frames, or never.
    void Answer(std::function<void()> answer) const;

    // Answers still waiting for their frame, over all services.
    static size_t pendingAnswers();
    // Back to answering at once, for every service (tests).
    static void ResetAll();

private:
    std::string name_;
    SdkReadiness readiness_;
};

}  // namespace platform
