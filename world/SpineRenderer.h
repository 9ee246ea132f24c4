#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "platform/render/Color.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/tween/Tween.h"

namespace platform {
class SkeletonAnimation;
class SkeletonAnimationState;
class Transform;
struct TrackEntry;
}  // namespace platform

// The game's wrapper of a skeleton in the world (units, junk, managers, pets, staff, trucks): name-cached
// animation and skin lookups, one completion callback that every play replaces, an event callback, timed play,
// skins and attachments, colour and fade tweens, and the fill or outline-and-fill look. Animation work is on
// track 0. Each user takes it with OnEnter and lets it go with OnExit; callbacks belong to the current user.
class SpineRenderer : public platform::Component {
public:
    using Action = std::function<void()>;
    using EventAction = std::function<void(const std::string&)>;

    static constexpr const char* fillPhaseProperty = "_FillPhase";
    static constexpr const char* fillColorProperty = "_FillColor";
    static constexpr const char* outlineColorProperty = "_OutlineColor";
    static constexpr const char* outlineWithProperty = "_OutlineWidth";
    static constexpr const char* SHADER_FILL = "Spine/Skeleton Fill";
    static constexpr const char* SHADER_FILL_OUTLINE = "Spine/Outline/Skeleton Fill";

    SpineRenderer() : platform::Component(false) {}

    void OnEnter(EventAction eventAct);
    void OnExit();
    void KillTweens();
    void DeActivate() { KillTweens(); }
    void KillColorTween();
    void KillFadeTween();
    // Full alpha (colour kept) and no fill.
    void Activate();

    // Nothing when the data is already set; else the caches are cleared and the skeleton starts afresh.
    void SetSkeletonData(const platform::SkeletonData* data);
    void PlayAnimation(const std::string& animName, bool isLoop);
    void PlayAnimation(const std::string& animName, bool isLoop, Action completeAction, float timeScale);
    // One play lasting `duration` seconds (time scale = length ÷ duration).
    void PlayAnimationIntime(const std::string& anim, float duration, Action completeAction);
    void PlayAnimationSequence(const std::vector<std::string>& anims, float term);
    void ChangeAnimationSpeed(float speed);
    const platform::TrackEntry* GetCurrentTrack() const;
    const platform::SkeletonData::Animation* FindAnimation(const std::string& name) const;
    float GetAnimDuration(const std::string& animName) const;
    const platform::SkeletonData::Animation* GetAddAnimation(const std::string& animName);
    // The length in seconds; 0 (logged) for an animation the skeleton lacks.
    float GetAnimationTime(const std::string& animName);

    void SetSkin(const std::string& skinName, bool isApplyImmediately);
    void _SetSkin(const std::string& skinName, bool isApplyImmediately);
    void SetSlotSkin(const std::string& slotName, const std::string& skinName);
    const platform::SkeletonData::Skin* FindSkin(const std::string& skinName) const;
    const std::string& curSkinName() const { return _curSkinName; }
    // The slot shows the attachment; an empty name clears it.
    void ChangeAttatchment(const std::string& attatchName, const std::string& spriteName);

    void SetColor(const platform::Color& col);
    void SetAlpha(float alpha);
    platform::Tweener DOColor(const platform::Color& col, float duration, Action onComplete = nullptr);
    platform::Tweener Fade(float endValue, float duration, float delay);
    platform::Tweener Fade(float endValue, float duration, Action onComplete, float delay);
    void FillColor(const platform::Color& col, float alpha);
    void SetOutlineFill(bool isOn, const platform::Color& outlineColor, float width, const platform::Color& fillColor,
                        float fillAmount);
    void SetFlipX(bool isFlip);
    void Flip();
    void Toggle(bool isOn);
    void SetSortingLayer(const std::string& layerName);

    const platform::SkeletonData::Bone* GetBone(const std::string& boneName) const;
    // (0, 0, 0), logged, for a bone the skeleton lacks.
    platform::Vector3 GetBoneWorldPosition(const std::string& boneName) const;

    platform::SkeletonAnimation* GetSkeletonAnimation() const { return skeleton_.get(); }
    platform::SkeletonAnimationState* GetAnimationState() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnAnimComplete(const platform::TrackEntry& entry);
    void HandleEvent(const std::string& eventName);
    void _SetColor(const platform::Color& col, float alpha);
    static platform::Routine SequenceRoutine(float wait);

    platform::WeakRef<platform::SkeletonAnimation> skeleton_;
    platform::WeakRef<platform::Transform> _rendererTransform;
    std::map<std::string, const platform::SkeletonData::Animation*, std::less<>> _cAnimations;
    std::map<std::string, const platform::SkeletonData::Skin*, std::less<>> _cSkins;
    std::string _curSkinName;
    Action _completeAction;
    std::shared_ptr<const EventAction> _eventAction;  // shared, so an event holds it without copying the callable
    Action _endAnimation;
    platform::Tweener _fadeTween;
    platform::Tweener _colorTween;
    platform::Coroutine seqCo;
    const platform::SkeletonAnimationState* subscribedState_ = nullptr;
    bool subscribed_ = false;
    int completeListener_ = 0;
    int eventListener_ = 0;
};
