#pragma once

#include <string>
#include <vector>

namespace platform {

// The authored state machine an animator plays: states that each play a clip of a given length, and the
// transitions between them. Shared by every animator that plays it.
struct AnimatorController {
    struct State {
        std::string name;
        float length = 1.0f;  // seconds of one play of the state's clip
        bool loop = false;
        float speed = 1.0f;
    };
    struct Transition {
        std::string from;  // empty: from any state (never to the state itself)
        std::string to;
        std::string trigger;  // empty: no trigger needed
        bool hasExitTime = false;
        float exitTime = 1.0f;  // normalised time of `from` at which the transition may start
        float duration = 0.0f;  // seconds the two states run together before `to` takes over
    };

    std::string name;
    std::vector<State> states;  // the first is the default state
    std::vector<Transition> transitions;

    // Index of a state by name; -1 when there is none.
    int IndexOf(const std::string& stateName) const;
};

}  // namespace platform
