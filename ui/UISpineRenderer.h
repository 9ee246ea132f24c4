#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {
class SkeletonAnimationState;
class SkeletonGraphic;
}  // namespace platform

// The game's wrapper of a skeleton drawn in the UI (reward boxes, story speakers, the world-map walker, popups):
// name-cached animation and skin lookups, an event callback, plays and queued plays on track 0, skins,
// attachments and facing. It has no completion callback, colours, fades or bones.
class UISpineRenderer : public platform::Component {
public:
    static constexpr bool COPYABLE = true;
    using EventAction = std::function<void(const std::string&)>;

    UISpineRenderer() : platform::Component(false) {}
    UISpineRenderer(const UISpineRenderer& other) : platform::Component(other) {}

    void OnEnter(EventAction eventAct);
    void OnExit();

    // Nothing when the data is already set; else the caches and the graphic are cleared and it starts afresh.
    void SetSkeletonData(const platform::SkeletonData* data);
    void PlayAnimation(const std::string& animName, bool isLoop) { PlayAnimation(animName, isLoop, 1.0f); }
    void PlayAnimation(const std::string& animName, bool isLoop, float timeScale);
    // Queued after the current entry of track 0, starting `delay` seconds after it completes.
    void _AddAnimation(const platform::SkeletonData::Animation* anim, bool isLoop, float delay);
    void AddAnimation(const std::string& animName, bool isLoop) { _AddAnimation(GetAnimation(animName), isLoop, 0.0f); }
    const platform::SkeletonData::Animation* GetAnimation(const std::string& animName);
    const platform::SkeletonData::Animation* FindAnimation(const std::string& animName) const;
    // The length in seconds; 0 (logged) for an animation the skeleton lacks.
    float GetAnimationDuration(const std::string& animName) const;

    // Any non-empty name is applied at once, slots back to the set-up pose; a skin the data lacks shows none.
    void SetSkin(const std::string& skinName);
    void _SetSkin(const std::string& skinName);
    void SetSlotSkin(const std::string& slotName, const std::string& skinName);
    const platform::SkeletonData::Skin* FindSkin(const std::string& skinName) const;
    void ChangeAttatchment(const std::string& attatchName, const std::string& spriteName);

    // Turns the skeleton round whatever the flag says (the flag is kept only for its callers).
    void FilpX(bool isFilp);
    // Mirrored with the flag, facing its own way without.
    void FlipXOnce(bool isFlip);

    platform::SkeletonGraphic* GetSkeletonGraphic() const { return graphic_.get(); }
    platform::SkeletonAnimationState* GetAnimationState() const;

protected:
    void Awake() override;
    void OnDestroy() override { OnExit(); }

private:
    const platform::SkeletonData::Skin* GetSkin(const std::string& skinName);
    void ApplySkin(const platform::SkeletonData::Skin* skin);

    platform::WeakRef<platform::SkeletonGraphic> graphic_;
    std::map<std::string, const platform::SkeletonData::Animation*, std::less<>> _cAnimations;
    std::map<std::string, const platform::SkeletonData::Skin*, std::less<>> _cSkins;
    EventAction _eventAction;
    const platform::SkeletonAnimationState* subscribedState_ = nullptr;
    int eventListener_ = 0;
};
