#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"

namespace platform {
class Slider;
}

// The road between two consecutive worlds of a chapter: filled once the player has passed the world at its start.
class UIWorldMapLine : public platform::Component {
public:
    enum class State { Clean = 0, Dirty = 1, Progressing = 2 };

    platform::WeakRef<platform::Slider> slider;

    void OnEnter(const std::string& worldKey, const std::string& userWorldKey);
    void OnExit();
    void OnRefresh();
    State GetState() const;
    // Clean fills, Dirty empties, Progressing leaves the fill; any other value throws std::out_of_range.
    void Transition(State state);
    void PlayMoveNextWorld(float duration);

    float fill() const;
    const std::string& worldKey() const { return _worldKey; }

private:
    std::string _worldKey;  // the world at the line's start
    std::string _userWorldKey;
    platform::Tweener fillTween_;
};
