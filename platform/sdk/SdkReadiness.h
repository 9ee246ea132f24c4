#pragma once

namespace platform {

// When a stand-in of an outside service answers: inside the call, after a number of frames, or never. The
// desktop answers at once; tests pick the other two to see the waits.
struct SdkReadiness {
    enum class Kind { AtOnce, AfterFrames, Never };

    static constexpr SdkReadiness AtOnce() { return {Kind::AtOnce, 0}; }
    static constexpr SdkReadiness AfterFrames(int frames) { return {Kind::AfterFrames, frames}; }
    static constexpr SdkReadiness Never() { return {Kind::Never, 0}; }

    bool operator==(const SdkReadiness&) const = default;

    Kind kind = Kind::AtOnce;
    int frames = 0;
};

}  // namespace platform
