/*
 * Drives one skeleton graphic found among the children: it looks animations and skins up by name,
 * plays them and passes the skeleton's events to a single callback. OnEnter subscribes and OnExit
 * unsubscribes. The caches and the subscription belong to the current skeleton data, so
 * SetSkeletonData drops them and subscribes again. Without a graphic the methods do nothing or
 * answer null or zero.
 */
#include "ui/UISpineRenderer.h"

#include "Tessary/Log/LogEx.h"
#include "platform/skeleton/SkeletonAnimationState.h"
#include "platform/skeleton/SkeletonGraphic.h"

using platform::SkeletonData;

// Searched for once; until this has run the other methods see no graphic.
void UISpineRenderer::Awake() { graphic_ = GetComponentInChildren<platform::SkeletonGraphic>(true); }

platform::SkeletonAnimationState* UISpineRenderer::GetAnimationState() const {
    return graphic_ ? graphic_->AnimationState() : nullptr;
}

void UISpineRenderer::OnEnter(EventAction eventAct) {
    // An earlier subscription goes first, so entering twice replaces the callback instead of
    // reporting each event twice.
    OnExit();
    _eventAction = std::move(eventAct);
    platform::SkeletonAnimationState* state = GetAnimationState();
    if (state == nullptr) return;
    // The listener captures this, so it must be removed before the component dies; OnDestroy does
    // that through OnExit.
    eventListener_ = state->AddEvent([this](const platform::TrackEntry&, const SkeletonData::Event& e) {
        if (_eventAction) _eventAction(e.name);
    });
    // Listener numbers mean something only to the state that gave them, so OnExit compares the
    // state before it uses the number.
    subscribedState_ = state;
}

void UISpineRenderer::OnExit() {
    // A state made again since the subscription took its listeners with it.
    if (platform::SkeletonAnimationState* state = GetAnimationState(); state != nullptr && state == subscribedState_) {
        state->RemoveListener(eventListener_);
    }
    subscribedState_ = nullptr;
    eventListener_ = 0;
    _eventAction = nullptr;
}

void UISpineRenderer::SetSkeletonData(const SkeletonData* data) {
    if (!graphic_ || graphic_->skeletonDataAsset() == data) return;
    // The cached pointers came from the old data and must not be handed out for the new one.
    _cAnimations.clear();
    _cSkins.clear();
    // Both values are taken now because OnExit empties the members they come from.
    EventAction eventAct = _eventAction;
    const bool wasEntered = subscribedState_ != nullptr;
    // Must run before the graphic is cleared and initialized, while the subscribed state is still
    // the graphic's own.
    OnExit();
    graphic_->Clear();
    graphic_->skeletonDataAsset(data);
    graphic_->Initialize(true);
    // The user who entered keeps hearing the events of the new skeleton.
    if (wasEntered) OnEnter(std::move(eventAct));
}

void UISpineRenderer::PlayAnimation(const std::string& animName, bool isLoop, float timeScale) {
    platform::SkeletonAnimationState* state = GetAnimationState();
    if (state == nullptr) return;
    // An unknown name leaves track 0 as it was, yet the time scale below still changes.
    if (const SkeletonData::Animation* anim = GetAnimation(animName)) (void)state->SetAnimation(0, anim->name, isLoop);
    // The scale is set on the state, not on the entry, so it also governs animations queued
    // afterwards.
    state->timeScale(timeScale);
}

void UISpineRenderer::_AddAnimation(const SkeletonData::Animation* anim, bool isLoop, float delay) {
    platform::SkeletonAnimationState* state = GetAnimationState();
    if (state == nullptr || anim == nullptr) return;
    (void)state->AddAnimation(0, anim->name, isLoop, delay);
}

const SkeletonData::Animation* UISpineRenderer::GetAnimation(const std::string& animName) {
    if (const auto it = _cAnimations.find(animName); it != _cAnimations.end()) return it->second;
    const SkeletonData::Animation* anim = FindAnimation(animName);
    // Misses are cached as null too: a name looked up before the graphic has its data stays
    // unknown until SetSkeletonData clears the map.
    _cAnimations.emplace(animName, anim);
    return anim;
}

const SkeletonData::Animation* UISpineRenderer::FindAnimation(const std::string& animName) const {
    const SkeletonData* data = graphic_ ? graphic_->skeletonDataAsset() : nullptr;
    return data != nullptr ? data->FindAnimation(animName) : nullptr;
}

float UISpineRenderer::GetAnimationDuration(const std::string& animName) const {
    if (const SkeletonData::Animation* anim = FindAnimation(animName)) return anim->duration;
    LogEx::E(Log::UI, "UISpineRenderer: no animation " + animName);
    return 0.0f;
}

const SkeletonData::Skin* UISpineRenderer::FindSkin(const std::string& skinName) const {
    const SkeletonData* data = graphic_ ? graphic_->skeletonDataAsset() : nullptr;
    return data != nullptr ? data->FindSkin(skinName) : nullptr;
}

const SkeletonData::Skin* UISpineRenderer::GetSkin(const std::string& skinName) {
    if (const auto it = _cSkins.find(skinName); it != _cSkins.end()) return it->second;
    const SkeletonData::Skin* skin = FindSkin(skinName);
    // A repeated miss is answered from the cache above, so the error is logged once per name until
    // the cache is cleared.
    if (skin == nullptr) LogEx::E(Log::UI, "스킨 이름을 확인하세요 " + skinName);
    _cSkins.emplace(skinName, skin);
    return skin;
}

void UISpineRenderer::ApplySkin(const SkeletonData::Skin* skin) {
    if (!graphic_) return;
    graphic_->SetSkin(skin);
    // Slots can keep attachments of the previous skin; the set-up pose makes them take theirs from
    // the new one.
    graphic_->SetSlotsToSetupPose();
}

void UISpineRenderer::SetSkin(const std::string& skinName) {
    if (skinName.empty()) return;
    ApplySkin(GetSkin(skinName));
}

void UISpineRenderer::_SetSkin(const std::string& skinName) {
    if (skinName.empty()) return;
    // Goes round the cache and, unlike SetSkin, logs nothing when the name is unknown.
    ApplySkin(FindSkin(skinName));
}

void UISpineRenderer::SetSlotSkin(const std::string& slotName, const std::string& skinName) {
    const SkeletonData* data = graphic_ ? graphic_->skeletonDataAsset() : nullptr;
    // One skeleton owns every slot here: the slot's owner is the whole skeleton, without a set-up pose.
    if (data == nullptr || data->FindSlot(slotName) == nullptr) return;
    graphic_->SetSkin(data->FindSkin(skinName));
}

void UISpineRenderer::ChangeAttatchment(const std::string& attatchName, const std::string& spriteName) {
    if (graphic_) (void)graphic_->SetAttachment(attatchName, spriteName);
}

void UISpineRenderer::FilpX(bool isFilp) {
    (void)isFilp;
    // Works from the current scale, so two calls cancel out and 0.5 becomes -0.5, whereas
    // FlipXOnce sets exactly 1 or -1.
    if (graphic_) graphic_->scaleX(-graphic_->scaleX());
}

void UISpineRenderer::FlipXOnce(bool isFlip) {
    if (graphic_) graphic_->scaleX(isFlip ? -1.0f : 1.0f);
}
