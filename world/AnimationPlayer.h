#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Animation;
class AnimationState;
}  // namespace platform

// Plays the object's current clip once or in a loop, on game time or on real time (so that it runs on while the
// game is paused), with a callback at the end. Screens call it for their opening animations. The play runs as a
// global routine tagged with this player, so a new play, a stop or the end step ends the one before.
class AnimationPlayer : public platform::Component {
public:
    using Callback = std::function<void()>;

    AnimationPlayer() : platform::Component(false) {}

    // The clip component it drives; taken from the object when not set.
    void anim(platform::WeakRef<platform::Animation> value) { _anim = std::move(value); }
    platform::Animation* anim() const { return _anim.get(); }
    // Plays when enabled; off unless set.
    void playAutomatically(bool value) { PlayAutomatically = value; }
    // Stops when disabled; on unless set.
    void stopAutomatically(bool value) { StopAutomatically = value; }
    // Plays on real time, so that it runs on while the game is paused.
    void isUnscaledTimeMode(bool value) { IsUnscaledTimeMode = value; }
    // Plays again from the start at each end (the callback is called after the first play only).
    void isLoop(bool value) { IsLoop = value; }
    // A play starts at time scale 1.
    void timeScale(float value) { TimeScale = value; }
    float timeScale() const { return TimeScale; }
    // The play position it drives, in seconds.
    void time(float value) { _time = value; }
    float time() const { return _time; }

    // Restarts the current clip from 0 with the callback for its end. Without a clip component or a current clip
    // nothing plays and the callback is dropped.
    void OnPlay(Callback callback);
    void OnPlayActive(Callback callback);
    // Ends the play without its callback and stops the clip.
    void OnStop();
    // Plays on from `time`, keeping the callback and the time scale; nothing when `time` is past the clip's end.
    void OnContinuePlay();
    // Makes the named clip current; an unknown name is logged and the current clip kept.
    void SetClip(const std::string& name);

    float GetAnimationFrame() const { return _time * 60.0f; }
    // Poses the object at that frame (60 a second) of the current clip without playing it.
    void SetAnimationFrame(float frame);
    void SetAnimationFrameMax();

    bool IsPlaying();
    bool IsPlaying(std::string_view clipName);
    bool IsClip(std::string_view clipName);

    // A hook for clip events that name a sound; it plays nothing.
    void OnSoundPlay(const std::string& soundKey) { (void)soundKey; }
    // Names OnSoundPlay for by-name messages, so that clip events calling it find a receiver; templates that
    // carry a player call it once.
    static void RegisterMessages();

    // The tag of this player's play routines.
    std::string RoutineTag() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Animation* Anim();
    // The current clip's state; null without a clip component or a current clip.
    platform::AnimationState* CurrentState();
    void StartPlayRoutine();
    void StopRoutines();
    void EndStep();

    static platform::Routine PlayRoutine(platform::WeakRef<AnimationPlayer> self);
    static platform::Routine PlayRealtimeRoutine(platform::WeakRef<AnimationPlayer> self);

    platform::WeakRef<platform::Animation> _anim;
    bool PlayAutomatically = false;
    bool StopAutomatically = true;
    bool IsUnscaledTimeMode = false;
    bool IsLoop = false;
    float TimeScale = 1.0f;
    float _time = 0.0f;
    Callback endCallback;
};
