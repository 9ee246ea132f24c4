#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/WeakRef.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"

// A developer bench for skeletal animations: load a skeleton, list its animations and events, pick one from a
// drop-down list and play animations on tracks by hot keys.

// The key's name as the hot-key list shows it ("Alpha1", "Q").
std::string KeyName(platform::KeyCode key);

class SpineDataExtractor : public platform::Component {
public:
    std::vector<std::string> aniNames;
    std::vector<std::string> eventNames;
    // Its own skeleton path, read when it starts by itself.
    std::string skeletonDataAsset;

    void Start() override;
    // The animations' names in order and every animation's event names in order, repeats kept.
    void ExtractAniNamesAndEvents(const platform::SkeletonData* skeletonData);
};

class SpineAnimDropDownMaker : public platform::Component {
public:
    platform::WeakRef<platform::Transform> holder;
    platform::WeakRef<platform::Dropdown> dropDown;
    std::function<void(int)> onSelected;

    void Refresh(platform::SkeletonAnimation* skeletonAnim, const std::vector<std::string>& animNames,
                 std::function<void(int)> selected);
    // The control is made anew under the holder, its options the names.
    void _MakeDropDownAniList(const std::vector<std::string>& aniNames);
    void OnAnimChanged(platform::Dropdown* change);
};

class SpineAnimHotKeyPlayer : public platform::Component {
public:
    struct AnimationControl {
        std::string animationName;  // empty: the empty animation
        bool loop = false;
        platform::KeyCode key = platform::KeyCode::None;
    };
    struct ControlledTrack {
        std::vector<AnimationControl> controls;
    };

    platform::WeakRef<platform::Label> boundAnimationsText;
    platform::WeakRef<platform::Label> skeletonNameText;
    platform::WeakRef<platform::SkeletonAnimation> _skeletonAnimation;
    std::vector<platform::KeyCode> keyLists;
    std::vector<ControlledTrack> trackControls;

    void Refresh(platform::SkeletonAnimation* skeletonAnimation, const std::vector<std::string>& animNames);
    // One track: name i on key i. Names past the key list get no key (logged).
    void GenerateTrackControls(const std::vector<std::string>& aniNames);
    void ExtractSkeletonName();
    void ExtractKeyList();
    void Update() override;
};

class SpineAnimTester : public platform::Component {
public:
    platform::WeakRef<platform::SkeletonAnimation> skeletonAnimation;
    platform::WeakRef<SpineAnimDropDownMaker> dropMaker;
    platform::WeakRef<SpineAnimHotKeyPlayer> hotKeyPlayer;
    platform::WeakRef<SpineDataExtractor> dataExtractor;
    // The manifest path of the skeleton to load.
    std::string skeletonData;
    bool isLoop = true;

    void Start() override { Reload(); }
    void Update() override;
    // Loads the skeleton again from the manifest and rebuilds the names, the drop-down and the hot keys.
    void Reload();
    void OnPlayAnimation(int nameIndex);
};
