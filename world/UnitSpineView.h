#pragma once

#include <functional>
#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "kinds/AnimKind.h"
#include "world/UnitView.h"

class SpineRenderer;
class UnitSpineModel;

// The view of a unit drawn as a skeleton. It hands the skeleton's events out by name: "fx…" and "sf…" events
// to its own effect and sound hooks, any other to the unit's object as a by-name message, so a unit's handler of
// that name runs on the animation's strike frame.
class UnitSpineView : public UnitView {
public:
    using Action = std::function<void()>;

    // Set on the template, or found on the view's object.
    void render(platform::WeakRef<SpineRenderer> value) { _render = std::move(value); }

    SpineRenderer* render() const { return _render.get(); }
    UnitSpineModel* spineUnitModel() const { return _spineUnitModel.get(); }

    void OnEnter(UnitModel* model) override;
    void OnExit() override;

    virtual void OnSpineEvent(const std::string& eventName);
    virtual void OnSpineEventFx(const std::string& eventName) { (void)eventName; }
    virtual void OnSpineEventFxOff(const std::string& eventName) { (void)eventName; }
    virtual void OnSpineEventSfx(const std::string& eventName) { (void)eventName; }
    virtual void OnSpineEventSfxOff(const std::string& eventName) { (void)eventName; }

    void PlayAnim(AnimKind kind, bool isLoop, Action onComplete = nullptr, float timeScale = 1.0f);
    // Plays by name; a completion callback fires after 95 % of the animation's length at time scale 1, on game
    // time, replacing one still pending. A play without a callback leaves a pending one in place.
    void _PlayAnim(const std::string& animName, bool isLoop, Action onComplete = nullptr, float timeScale = 1.0f);
    std::string KindToName(AnimKind kind) const;
    float GetAnimationTime(AnimKind kind) const;
    float GetAnimationTime(const std::string& animName) const;
    void ToggleOutline(bool isOn);

protected:
    void OnCreate() override;

private:
    void StopAction();
    // Waits the seconds, then calls the view's pending completion if the view still lives. Its frame comes from
    // the recycled blocks and the completion is kept here, so a strike's animation asks the heap for nothing.
    static platform::Routine ActionDoneAfter(platform::WeakRef<UnitSpineView> self, float seconds);

    platform::WeakRef<SpineRenderer> _render;
    platform::WeakRef<UnitSpineModel> _spineUnitModel;
    // The pending completion of the current animation.
    platform::Coroutine _actionHandle;
    Action _actionDone;  // the completion of the one-shot animation playing, called once its time is up
};
