#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/AnimatorStateInfo.h"

namespace platform {

// Plays an AnimatorController on layer 0 (the only layer of this model). Every animator that is enabled on an
// active object steps once per frame at the engine's Animation stage, in the order animators woke: its time runs
// by the frame's scaled time (unscaled with UpdateMode::UnscaledTime) times its speed and the state's speed;
// triggers start their transitions there; a state that runs past the end of its clip (normalised time crossing a
// whole number) raises the clip-end event, after every animator of the frame has stepped. A state that plays an
// authored clip poses the object with it, and the clip's events crossed in the frame are sent to the object by name
// (as an Animation's are) after the pass, before the clip ends; a state just entered also raises those at time 0.
// Transitions may wait on a trigger, a bool parameter, an exit time, or several of these.
class Animator : public Component {
public:
    static constexpr bool COPYABLE = true;
    enum class UpdateMode { Normal, UnscaledTime };
    using ClipEndListener = std::function<void(Animator&, const AnimatorStateInfo&)>;
    // A clip event crossed in a step, waiting to be sent.
    struct Raised {
        const AnimationClip::Event* event;
        std::shared_ptr<const AnimationClip> clip;  // keeps the event alive until it is raised
    };

    Animator() : Component(false) {}
    // A copy plays the same controller from its default state, with no listeners.
    Animator(const Animator& other);

    // The engine's hash of a state's name.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Starts the controller's default state.
    void runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    float speed() const { return speed_; }
    void speed(float value) { speed_ = value; }
    UpdateMode updateMode() const { return updateMode_; }
    void updateMode(UpdateMode value) { updateMode_ = value; }

    // Plays a state at once from a normalised time, ending any transition. The default time keeps the time when
    // the state is already playing and starts it from 0 otherwise. An unknown state is logged and changes nothing.
    static constexpr float KEEP_TIME = -std::numeric_limits<float>::infinity();
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = KEEP_TIME);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = KEEP_TIME);
    bool HasState(int layer, int stateNameHash) const;

    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Bool parameters hold their value until set again; an unset one reads false.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being moved to while a transition runs; hash 0 otherwise.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Listeners of clip ends; answers an id for RemoveClipEndListener.
    uint64_t AddClipEndListener(ClipEndListener listener);
    void RemoveClipEndListener(uint64_t id);

protected:
    void Awake() override;

private:
    struct Playing {
        int state = -1;
        float time = 0.0f;  // seconds into the state (its speed applied)
        bool fresh = true;  // not stepped since it was entered: events at its start time are raised too
    };
    // One frame of `deltaTime` seconds; clip events and clip ends are collected for the caller to raise.
    void Advance(float deltaTime, std::vector<Raised>& events, std::vector<AnimatorStateInfo>& ends);
    void TryTransitions();
    void StartTransition(int to, float duration);
    AnimatorStateInfo InfoOf(const Playing& playing) const;
    float Normalized(const Playing& playing) const;
    int FindByHash(int hash) const;
    void RaiseClipEnd(const AnimatorStateInfo& info);

    friend class AnimatorSystem;

    std::shared_ptr<const AnimatorController> controller_;
    float speed_ = 1.0f;
    UpdateMode updateMode_ = UpdateMode::Normal;
    Playing current_;
    Playing next_;
    bool inTransition_ = false;
    float transitionDuration_ = 0.0f;
    float transitionElapsed_ = 0.0f;
    std::set<std::string, std::less<>> triggers_;
    std::set<std::string, std::less<>> bools_;  // the bool parameters that are true
    struct Listener {
        uint64_t id;
        ClipEndListener call;
    };
    std::vector<Listener> listeners_;
    uint64_t nextListenerId_ = 1;
};

}  // namespace platform
