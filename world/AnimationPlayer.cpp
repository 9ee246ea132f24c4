#include "world/AnimationPlayer.h"

#include <any>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Timing.h"
#include "platform/render/Animation.h"

void AnimationPlayer::RegisterMessages() {
    platform::MessageRegistry::Register<AnimationPlayer>("OnSoundPlay", [](AnimationPlayer& player, const std::any& v) {
        const std::string* key = std::any_cast<std::string>(&v);
        player.OnSoundPlay(key ? *key : std::string());
    });
}

std::string AnimationPlayer::RoutineTag() const { return fmt::format("AnimationPlayer#{}", GetInstanceID()); }

void AnimationPlayer::Awake() { (void)Anim(); }

void AnimationPlayer::OnEnable() {
    if (PlayAutomatically) OnPlay(nullptr);
}

void AnimationPlayer::OnDisable() {
    if (StopAutomatically) OnStop();
}

// Global routines outlive their starter; a destroyed player ends its own.
void AnimationPlayer::OnDestroy() { StopRoutines(); }

platform::Animation* AnimationPlayer::Anim() {
    if (!_anim) _anim = GetComponent<platform::Animation>();
    return _anim.get();
}

platform::AnimationState* AnimationPlayer::CurrentState() {
    platform::Animation* a = Anim();
    return a ? a->currentState() : nullptr;
}

void AnimationPlayer::StopRoutines() { (void)platform::Timing::KillCoroutines(RoutineTag()); }

void AnimationPlayer::StartPlayRoutine() {
    platform::WeakRef<AnimationPlayer> self(this);
    if (IsUnscaledTimeMode) {
        (void)platform::Timing::RunCoroutine(PlayRealtimeRoutine(self), platform::Segment::RealtimeUpdate,
                                             RoutineTag());
    } else {
        (void)platform::Timing::RunCoroutine(PlayRoutine(self), platform::Segment::Update, RoutineTag());
    }
}

void AnimationPlayer::OnPlay(Callback callback) {
    endCallback = std::move(callback);
    TimeScale = 1.0f;
    _time = 0.0f;
    platform::AnimationState* state = CurrentState();
    // A new play ends the one before, also when this one cannot start: the earlier play's end must not run the
    // callback just given.
    StopRoutines();
    if (!state) return;
    state->time(0.0f);
    _anim->Play();
    StartPlayRoutine();
}

void AnimationPlayer::OnPlayActive(Callback callback) {
    gameObject()->SetActive(true);
    OnPlay(std::move(callback));
}

void AnimationPlayer::OnStop() {
    StopRoutines();
    if (platform::Animation* a = Anim()) a->Stop();
}

void AnimationPlayer::OnContinuePlay() {
    platform::AnimationState* state = CurrentState();
    if (!state || _time > state->length()) return;
    state->time(_time);
    _anim->Play();
    // One play at a time: a second routine would advance the position twice a frame.
    StopRoutines();
    StartPlayRoutine();
}

void AnimationPlayer::SetClip(const std::string& name) {
    platform::Animation* a = Anim();
    std::shared_ptr<const platform::AnimationClip> clip = a ? a->GetClip(name) : nullptr;
    if (!clip) {
        platform::Debug::LogError("AnimationClip Is Null // Name : " + name, this);
        return;
    }
    a->clip(std::move(clip));
}

void AnimationPlayer::SetAnimationFrame(float frame) {
    _time = frame / 60.0f;
    platform::AnimationState* state = CurrentState();
    if (!state) return;
    state->time(_time);
    _anim->Play();
    _anim->Sample();
    _anim->Stop();
}

void AnimationPlayer::SetAnimationFrameMax() {
    if (platform::AnimationState* state = CurrentState()) SetAnimationFrame(state->length() * 60.0f);
}

bool AnimationPlayer::IsPlaying() {
    platform::Animation* a = Anim();
    return a && a->isPlaying();
}

bool AnimationPlayer::IsPlaying(std::string_view clipName) { return IsClip(clipName) && _anim->IsPlaying(clipName); }

bool AnimationPlayer::IsClip(std::string_view clipName) {
    platform::Animation* a = Anim();
    return a && a->clip() && a->clip()->name() == clipName;
}

void AnimationPlayer::EndStep() {
    StopRoutines();
    platform::WeakRef<AnimationPlayer> self(this);
    if (Callback callback = std::exchange(endCallback, nullptr)) callback();
    if (!self) return;  // the callback destroyed the player
    if (IsLoop) OnPlay(nullptr);
}

// One step a frame on game time: the player's position runs by its time scale and is handed to the clip, whose
// own stepping poses the object and raises its events; once the clip stops, the end step follows.
platform::Routine AnimationPlayer::PlayRoutine(platform::WeakRef<AnimationPlayer> self) {
    AnimationPlayer* player = self.get();
    platform::Animation* a = player ? player->_anim.get() : nullptr;
    if (!a || !a->clip()) co_return;
    const std::string clipName = a->clip()->name();
    platform::AnimationState* state = nullptr;
    while (true) {
        player = self.get();
        if (!player) co_return;
        a = player->_anim.get();
        state = a ? a->state(clipName) : nullptr;
        if (!state || !a->isPlaying()) break;
        player->_time += player->TimeScale * platform::Time::deltaTime();
        state->time(player->_time);
        state->speed(player->TimeScale);
        co_yield nullptr;
    }
    if (!state) co_return;
    state->time(state->length());
    player->EndStep();
}

// One step a frame on real time: the player poses the clip itself and, while the game's time stands still (when
// the clip raises nothing of its own), raises the clip's events in order, at most one a frame.
platform::Routine AnimationPlayer::PlayRealtimeRoutine(platform::WeakRef<AnimationPlayer> self) {
    AnimationPlayer* player = self.get();
    platform::Animation* a = player ? player->_anim.get() : nullptr;
    if (!a || !a->clip()) co_return;
    const std::shared_ptr<const platform::AnimationClip> clip = a->clip();
    const std::vector<platform::AnimationClip::Event>& events = clip->events();
    size_t next = 0;
    platform::AnimationState* state = nullptr;
    while (true) {
        player = self.get();
        if (!player) co_return;
        a = player->_anim.get();
        state = a ? a->state(clip->name()) : nullptr;
        if (!state || !a->isPlaying()) break;
        player->_time += platform::Time::unscaledDeltaTime() * player->TimeScale;
        state->time(player->_time);
        a->Sample();
        if (platform::Time::timeScale() <= 0.0f && next < events.size() && events[next].time <= player->_time) {
            const platform::AnimationClip::Event& e = events[next++];
            const std::any value = e.stringParameter.empty() ? std::any{} : std::any(e.stringParameter);
            a->gameObject()->SendMessage(e.functionName, value, e.requireReceiver);
        }
        co_yield nullptr;
    }
    if (!state) co_return;
    state->time(state->length());
    a->Sample();
    player->EndStep();
}
