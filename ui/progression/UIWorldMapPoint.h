#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Animator;
class Image;
class RectTransform;
}  // namespace platform
namespace UI {
class UIText;
}

// One world's point on a chapter of the world map: its name, and a look that says whether the player is still
// ahead of it, has passed it or stands on it.
class UIWorldMapPoint : public platform::Component {
public:
    // Each name is also a trigger of the point's animator.
    enum class State { Dirty = 0, Clean = 1, Current = 2, CurrentToClean = 3, DirtyToCurrent = 4 };
    static const char* TriggerName(State state);

    UI::UIText* txtWorldName = nullptr;
    platform::WeakRef<platform::Animator> anim;
    platform::WeakRef<platform::Image> mark;  // the look each state gives the point

    void OnEnter(const std::string& worldKey, const std::string& userWorldKey);
    void OnExit() {}
    void OnRefresh();
    State GetState() const;
    void OnPlay(State state);

    platform::RectTransform* rect() const;
    const std::string& worldKey() const { return _worldKey; }
    // The last state fired, for the look; Dirty until one is.
    State shown() const { return shown_; }

private:
    std::string _worldKey;
    std::string _userWorldKey;
    State shown_ = State::Dirty;
};
