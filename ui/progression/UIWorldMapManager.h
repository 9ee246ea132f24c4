#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

class UISpineRenderer;
namespace platform {
class Animator;
}

// The man who walks the world map from the world just left to the world reached.
class UIWorldMapManager : public platform::Component {
public:
    // Each name is also a trigger of his animator.
    enum class State { Appear = 0, Disappear = 1, Walk = 2 };
    static const char* TriggerName(State state);

    static constexpr const char* Anim_Appear = "appear";
    static constexpr const char* Anim_Walk = "walk";
    static constexpr const char* Anim_Idle = "idle";

    platform::WeakRef<platform::Animator> anim;
    platform::WeakRef<UISpineRenderer> render;

    // Plays the state's sound, shows him and fires its trigger; any other value throws std::out_of_range.
    void OnPlay(State state);
    // Mirrored when not facing right.
    void SetDirection(bool isRight);
    void OnPlayAppearSpineAnimation();
    void OnPlayWalkSpineAnimation();
    void OnPlayIdle();
    void OnExit();
};
