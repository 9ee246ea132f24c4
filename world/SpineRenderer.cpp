/*
 * Wraps one skeleton found among the object's children and offers animation, skin, colour, outline
 * and bone access on it. OnEnter subscribes to the skeleton's animation state and OnExit undoes
 * that, drops the callbacks and ends the tweens. Animations and skins found by name are cached
 * until the skeleton data changes. Without a skeleton, calls do nothing or return an empty or
 * neutral value. Colour and fade each keep at most one running tween, and a new one ends the old.
 */
#include "world/SpineRenderer.h"

#include "Tessary/Log/LogEx.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonAnimationState.h"
#include "platform/tween/TweenRegistry.h"

using platform::Color;
using platform::SkeletonData;

// The search runs once, so a skeleton added to the children later isn't picked up.
void SpineRenderer::Awake() { skeleton_ = GetComponentInChildren<platform::SkeletonAnimation>(true); }

void SpineRenderer::OnDestroy() { Unsubscribe(); }

platform::SkeletonAnimationState* SpineRenderer::GetAnimationState() const {
    // Asked for afresh on every call, because initialising the skeleton again can replace its
    // state; don't keep the pointer across SetSkeletonData.
    return skeleton_ ? skeleton_->AnimationState() : nullptr;
}

void SpineRenderer::OnEnter(EventAction eventAct) {
    // Forgetting the skin name makes the next SetSkin apply even if it asks for the skin used in
    // the previous turn.
    _curSkinName.clear();
    if (skeleton_) {
        skeleton_->clearStateOnDisable = true;
        _rendererTransform = skeleton_->transform();
    }
    _eventAction = eventAct ? std::make_shared<const EventAction>(std::move(eventAct)) : nullptr;
    // Set even if there is no state to listen to yet, so that SetSkeletonData subscribes once one
    // exists.
    subscribed_ = true;
    Subscribe();
}

void SpineRenderer::OnExit() {
    if (seqCo) StopCoroutine(seqCo);
    seqCo = {};
    _eventAction = nullptr;
    _completeAction = nullptr;
    // Cleared so that a SetSkeletonData call after the exit doesn't attach the listeners again.
    subscribed_ = false;
    Unsubscribe();
    KillTweens();
}

// Listens to the skeleton's current animation state; a re-initialised skeleton gets the listeners again.
void SpineRenderer::Subscribe() {
    // Dropping the old listeners first keeps a repeated call from delivering each event twice.
    Unsubscribe();
    platform::SkeletonAnimationState* state = GetAnimationState();
    if (state == nullptr) return;
    platform::WeakRef<SpineRenderer> self(this);
    completeListener_ = state->AddComplete([self](const platform::TrackEntry& entry) {
        if (SpineRenderer* renderer = self.get()) renderer->OnAnimComplete(entry);
    });
    eventListener_ = state->AddEvent([self](const platform::TrackEntry&, const SkeletonData::Event& e) {
        if (SpineRenderer* renderer = self.get()) renderer->HandleEvent(e.name);
    });
    subscribedState_ = state;
}

void SpineRenderer::Unsubscribe() {
    platform::SkeletonAnimationState* state = GetAnimationState();
    // Listener handles are meaningful only to the state that issued them. If the skeleton has a
    // new state by now, they are not used on it; the remembered pointer is only compared, since
    // the old state may no longer exist.
    if (state != nullptr && state == subscribedState_) {
        state->RemoveListener(completeListener_);
        state->RemoveListener(eventListener_);
    }
    subscribedState_ = nullptr;
}

void SpineRenderer::KillColorTween() {
    platform::Tweener tween = _colorTween;
    // The member is emptied before the kill. Kill(true) completes the tween, and if its callback
    // starts another colour tween, the new handle stays in _colorTween instead of being wiped.
    _colorTween = {};
    tween.Kill(true);
}

void SpineRenderer::KillFadeTween() {
    platform::Tweener tween = _fadeTween;
    _fadeTween = {};
    tween.Kill(true);
}

void SpineRenderer::KillTweens() {
    KillColorTween();
    KillFadeTween();
}

// Restores full opacity and removes the fill for a new turn; the tint's red, green and blue stay
// as they were.
void SpineRenderer::Activate() {
    SetAlpha(1.0f);
    _SetColor(Color::white(), 0.0f);
}

void SpineRenderer::SetSkeletonData(const SkeletonData* data) {
    // Setting the same data on a working skeleton is skipped, so the running animation isn't
    // reset.
    if (!skeleton_ || (skeleton_->skeletonDataAsset() == data && skeleton_->valid())) return;
    // Both caches hold pointers into the old data, so they are emptied before it is replaced.
    _cAnimations.clear();
    _cSkins.clear();
    skeleton_->skeletonDataAsset(data);
    skeleton_->Initialize(true);
    if (subscribed_) Subscribe();
}

void SpineRenderer::PlayAnimation(const std::string& animName, bool isLoop) {
    PlayAnimation(animName, isLoop, nullptr, 1.0f);
}

void SpineRenderer::PlayAnimation(const std::string& animName, bool isLoop, Action completeAction, float timeScale) {
    // Replaces the previous action even when nothing can be played; the short overload passes null
    // and so removes it.
    _completeAction = std::move(completeAction);
    platform::SkeletonAnimationState* state = GetAnimationState();
    if (state == nullptr) return;
    // An unknown name leaves the current animation running, though the time scale below still
    // changes.
    if (const SkeletonData::Animation* animation = GetAddAnimation(animName)) {
        (void)state->SetAnimation(0, animation->name, isLoop);
    }
    state->timeScale(timeScale);
}

void SpineRenderer::PlayAnimationIntime(const std::string& anim, float duration, Action completeAction) {
    PlayAnimation(anim, false, std::move(completeAction), 1.0f);
    // Written as a negation so that a NaN duration is caught along with zero and negative ones.
    if (!(duration > 0.0f)) {
        // A play in no time would run at an infinite speed; it keeps its own length instead.
        LogEx::W(Log::to, "PlayAnimationIntime {0}: duration {1}", anim, duration);
        return;
    }
    // An animation 3 seconds long asked to last 2 plays at speed 1.5.
    ChangeAnimationSpeed(GetAnimationTime(anim) / duration);
}

// The first animation replaces what is on track 0 and the others queue behind it. The wait is the
// sum of their lengths plus the term: 1.0 and 0.5 with a term of 0.2 wait 1.7 seconds.
void SpineRenderer::PlayAnimationSequence(const std::vector<std::string>& anims, float term) {
    if (seqCo) StopCoroutine(seqCo);
    seqCo = {};
    platform::SkeletonAnimationState* state = GetAnimationState();
    if (state == nullptr || anims.empty()) return;
    float total = 0.0f;
    for (size_t i = 0; i < anims.size(); ++i) {
        if (i == 0) {
            (void)state->SetAnimation(0, anims[i], false);
        } else {
            (void)state->AddAnimation(0, anims[i], false, 0.0f);
        }
        total += GetAnimationTime(anims[i]);
    }
    // A coroutine can't start on an inactive object, so the animations are then queued without the
    // wait.
    if (gameObject()->activeInHierarchy()) seqCo = StartCoroutine(SequenceRoutine(total + term));
}

platform::Routine SpineRenderer::SequenceRoutine(float wait) {
    const platform::WaitForSeconds pause(wait);
    co_yield pause;
}

void SpineRenderer::ChangeAnimationSpeed(float speed) {
    if (platform::SkeletonAnimationState* state = GetAnimationState()) state->timeScale(speed);
}

const platform::TrackEntry* SpineRenderer::GetCurrentTrack() const {
    const platform::SkeletonAnimationState* state = GetAnimationState();
    // Track 0 is the one that every play call here uses.
    return state != nullptr ? state->GetCurrent(0) : nullptr;
}

const SkeletonData::Animation* SpineRenderer::FindAnimation(const std::string& name) const {
    const SkeletonData* data = skeleton_ ? skeleton_->skeletonDataAsset() : nullptr;
    return data != nullptr ? data->FindAnimation(name) : nullptr;
}

// Const, so it searches the data directly instead of filling the cache as GetAnimationTime does;
// the length is the same.
float SpineRenderer::GetAnimDuration(const std::string& animName) const {
    const SkeletonData::Animation* animation = FindAnimation(animName);
    if (animation == nullptr) LogEx::E(Log::to, "애니메이션이 없음 " + animName);
    return animation != nullptr ? animation->duration : 0.0f;
}

const SkeletonData::Animation* SpineRenderer::GetAddAnimation(const std::string& animName) {
    if (const auto it = _cAnimations.find(animName); it != _cAnimations.end()) return it->second;
    const SkeletonData::Animation* animation = FindAnimation(animName);
    // A miss is cached too, as null, so an unknown name is searched for only once per skeleton
    // data.
    _cAnimations.emplace(animName, animation);
    return animation;
}

float SpineRenderer::GetAnimationTime(const std::string& animName) {
    const SkeletonData::Animation* animation = GetAddAnimation(animName);
    if (animation == nullptr) LogEx::E(Log::to, "애니메이션이 없음 " + animName);
    return animation != nullptr ? animation->duration : 0.0f;
}

void SpineRenderer::SetSkin(const std::string& skinName, bool isApplyImmediately) {
    if (skinName.empty() || skinName == _curSkinName || !skeleton_) return;
    const SkeletonData::Skin* skin = nullptr;
    if (const auto it = _cSkins.find(skinName); it != _cSkins.end()) {
        skin = it->second;
    } else {
        skin = FindSkin(skinName);
        // Logged only on the first miss; later calls find the cached null and leave quietly.
        if (skin == nullptr) LogEx::E(Log::to, "스킨을 못찾음 스킨이름 확인할것! " + skinName);
        _cSkins.emplace(skinName, skin);
    }
    // A skin the skeleton lacks changes nothing: the skin shown stays.
    if (skin == nullptr) return;
    skeleton_->SetSkin(skin);
    // Changing the skin alone doesn't refresh attachments already in the slots; resetting the
    // slots brings in the new skin's.
    skeleton_->SetSlotsToSetupPose();
    (void)isApplyImmediately;  // the model shows a skin the moment it is set
    _curSkinName = skin->name;
}

// Unlike SetSkin, this skips the cache, leaves _curSkinName alone and passes null on for an
// unknown name.
void SpineRenderer::_SetSkin(const std::string& skinName, bool isApplyImmediately) {
    (void)isApplyImmediately;
    if (!skeleton_) return;
    skeleton_->SetSkin(FindSkin(skinName));
    skeleton_->SetSlotsToSetupPose();
}

void SpineRenderer::SetSlotSkin(const std::string& slotName, const std::string& skinName) {
    (void)slotName;  // one skeleton owns every slot here
    if (skeleton_) skeleton_->SetSkin(FindSkin(skinName));
}

const SkeletonData::Skin* SpineRenderer::FindSkin(const std::string& skinName) const {
    const SkeletonData* data = skeleton_ ? skeleton_->skeletonDataAsset() : nullptr;
    return data != nullptr ? data->FindSkin(skinName) : nullptr;
}

void SpineRenderer::ChangeAttatchment(const std::string& attatchName, const std::string& spriteName) {
    if (skeleton_) (void)skeleton_->SetAttachment(attatchName, spriteName);
}

void SpineRenderer::SetColor(const Color& col) {
    if (skeleton_) skeleton_->color(col);
}

void SpineRenderer::SetAlpha(float alpha) {
    if (!skeleton_) return;
    // Only alpha is replaced, so a fade keeps the tint. SetColor, and with it DOColor, writes all
    // four channels, alpha included.
    Color col = skeleton_->color();
    col.a = alpha;
    skeleton_->color(col);
}

platform::Tweener SpineRenderer::DOColor(const Color& col, float duration, Action onComplete) {
    KillColorTween();
    // Without a skeleton the returned tween is empty and onComplete is not called.
    if (!skeleton_) return {};
    platform::Tweener tween = platform::TweenRegistry::To<Color>(
        [this] { return skeleton_ ? skeleton_->color() : Color::white(); }, [this](Color c) { SetColor(c); }, col,
        duration);
    tween.SetTarget(static_cast<const platform::Object*>(this));
    if (onComplete) tween.OnComplete(std::move(onComplete));
    _colorTween = tween;
    return tween;
}

platform::Tweener SpineRenderer::Fade(float endValue, float duration, float delay) {
    return Fade(endValue, duration, nullptr, delay);
}

platform::Tweener SpineRenderer::Fade(float endValue, float duration, Action onComplete, float delay) {
    // The earlier fade is completed before the new one is made, so the new one starts from that
    // fade's end value.
    KillFadeTween();
    if (!skeleton_) return {};
    platform::Tweener tween = platform::TweenRegistry::To<float>(
        [this] { return skeleton_ ? skeleton_->color().a : 1.0f; }, [this](float a) { SetAlpha(a); }, endValue,
        duration);
    tween.SetTarget(static_cast<const platform::Object*>(this)).SetDelay(delay);
    if (onComplete) tween.OnComplete(std::move(onComplete));
    _fadeTween = tween;
    return tween;
}

void SpineRenderer::FillColor(const Color& col, float alpha) { _SetColor(col, alpha); }

// Here alpha is the strength of the fill colour laid over the skeleton, not its transparency; 0
// shows no fill. The tint set by SetColor is separate.
void SpineRenderer::_SetColor(const Color& col, float alpha) {
    if (!skeleton_) return;
    skeleton_->material().SetColor(fillColorProperty, col);
    skeleton_->material().SetFloat(fillPhaseProperty, alpha);
}

void SpineRenderer::SetOutlineFill(bool isOn, const Color& outlineColor, float width, const Color& fillColor,
                                   float fillAmount) {
    if (!skeleton_) return;
    platform::Material& material = skeleton_->material();
    if (isOn) {
        material.shader(SHADER_FILL_OUTLINE);
        material.SetColor(outlineColorProperty, outlineColor);
        material.SetFloat(outlineWithProperty, width);
        _SetColor(fillColor, fillAmount);
    } else {
        // Switching off changes the shader back and zeroes the fill; the outline's colour and
        // width are set again whenever it is switched on.
        material.shader(SHADER_FILL);
        _SetColor(fillColor, 0.0f);
    }
}

void SpineRenderer::SetFlipX(bool isFlip) {
    // Sets the scale to exactly 1 or -1, whatever it was, while Flip below keeps the size and
    // reverses only the sign.
    if (skeleton_) skeleton_->scaleX(isFlip ? -1.0f : 1.0f);
}

void SpineRenderer::Flip() {
    if (skeleton_) skeleton_->scaleX(-skeleton_->scaleX());
}

void SpineRenderer::Toggle(bool isOn) {
    // Switches the skeleton's own object. On the truck that is a child of this component's object,
    // so this component stays active.
    if (skeleton_) skeleton_->gameObject()->SetActive(isOn);
}

void SpineRenderer::SetSortingLayer(const std::string& layerName) {
    if (skeleton_) skeleton_->sortingLayerName(layerName);
}

const SkeletonData::Bone* SpineRenderer::GetBone(const std::string& boneName) const {
    return skeleton_ ? skeleton_->FindBone(boneName) : nullptr;
}

platform::Vector3 SpineRenderer::GetBoneWorldPosition(const std::string& boneName) const {
    const SkeletonData::Bone* bone = GetBone(boneName);
    if (bone == nullptr) {
        LogEx::E(Log::to, "해당 본이 없음 " + boneName);
        // A missing bone gives the world origin, which a caller can't tell from a bone that really
        // stands there.
        return platform::Vector3(0, 0, 0);
    }
    // A bone is found only through a skeleton, so skeleton_ needs no check here.
    return skeleton_->GetBoneWorldPosition(*bone);
}

void SpineRenderer::OnAnimComplete(const platform::TrackEntry& entry) {
    (void)entry;  // any track
    if (_completeAction) {
        // Runs a copy, because the action may call PlayAnimation, which replaces _completeAction
        // while it is still running. It isn't cleared afterwards, so it runs again at each later
        // completion.
        Action action = _completeAction;
        action();
    }
}

void SpineRenderer::HandleEvent(const std::string& eventName) {
    // The local shared pointer keeps the handler alive if it calls OnExit or OnEnter, which drop
    // or replace _eventAction.
    if (const std::shared_ptr<const EventAction> action = _eventAction) (*action)(eventName);
}
