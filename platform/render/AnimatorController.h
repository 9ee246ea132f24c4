#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/AnimationClip.h"

namespace platform {

// The authored state machine an animator plays: states that each play a clip of a given length, and the
// transitions between them. Shared by every animator that plays it.
struct AnimatorController {
    struct State {
        std::string name;
        float length = 1.0f;  // seconds of one play of the state's clip
        bool loop = false;
        float speed = 1.0f;
        // The authored clip the state plays, or none: its curves pose the animated object and its events are
        // raised on it by name as the state's time crosses them (once per lap of a looping state).
        std::shared_ptr<const AnimationClip> clip{};
    };
    struct Transition {
        std::string from;  // empty: from any state (never to the state itself)
        std::string to;
        std::string trigger;  // empty: no trigger needed
        bool hasExitTime = false;
        float exitTime = 1.0f;  // normalised time of `from` at which the transition may start
        float duration = 0.0f;  // seconds the two states run together before `to` takes over
        std::string boolName{};  // empty: no bool condition; else the bool parameter must equal boolValue
        bool boolValue = true;
    };

    std::string name;
    std::vector<State> states;  // the first is the default state
    std::vector<Transition> transitions;

    // Index of a state by name; -1 when there is none.
    int IndexOf(const std::string& stateName) const;
};

}  // namespace platform
