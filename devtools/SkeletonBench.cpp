/*
 * Loads a skeleton, lists its animations and plays them from a drop-down or from hot keys.
 * SpineAnimTester::Reload drives the rest: it loads the data, has the extractor fill the name
 * list, and passes the same list to the drop-down maker and the hot-key player. A position in that
 * list is what identifies an animation, so the drop-down's options and the extractor's names must
 * keep the same order. The parts hold each other by weak references and skip what is missing.
 */
#include "devtools/SkeletonBench.h"

#include <array>

#include <fmt/format.h>

#include "Tessary/Log/LogEx.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/skeleton/SkeletonAnimationState.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonManifest.h"

namespace {

// Indexed by the numeric value of KeyCode, so the names must stand in the enum's order; a key
// added there needs its name at the same place here.
constexpr std::array KEY_NAMES = {"None","Escape","Return","Space","Backspace","Tab","LeftShift","RightShift","LeftControl","RightControl","LeftAlt","RightAlt","UpArrow","DownArrow","LeftArrow","RightArrow","Alpha0","Alpha1","Alpha2","Alpha3","Alpha4","Alpha5","Alpha6","Alpha7","Alpha8","Alpha9","A","B","C","D","E","F","G","H","I","J","K","L","M","N","O","P","Q","R","S","T","U","V","W","X","Y","Z","F1","F2","F3","F4","F5","F6","F7","F8","F9","F10","F11","F12","Mouse0","Mouse1","Mouse2"};

const platform::SkeletonData* Load(const std::string& path) {
    return path.empty() ? nullptr : platform::SkeletonManifest::LoadSkeleton(path);
}

}  // namespace

std::string KeyName(platform::KeyCode key) {
    // A value beyond the table reads as "None" instead of indexing past its end.
    const auto index = static_cast<size_t>(key);
    return index < KEY_NAMES.size() ? KEY_NAMES[index] : "None";
}

void SpineDataExtractor::Start() {
    // With no asset of its own the extractor leaves its lists untouched, so names that a reload
    // has already filled in survive Start.
    if (!skeletonDataAsset.empty()) ExtractAniNamesAndEvents(Load(skeletonDataAsset));
}

void SpineDataExtractor::ExtractAniNamesAndEvents(const platform::SkeletonData* skeletonData) {
    // Cleared before the null check, so a failed load leaves empty lists and not the previous
    // skeleton's names.
    aniNames.clear();
    eventNames.clear();
    if (skeletonData == nullptr) return;
    for (const auto& animation : skeletonData->animations()) {
        aniNames.push_back(animation.name);
        // Event names are gathered across all animations without removing repeats, so an event
        // used in two animations is listed twice.
        for (const auto& event : animation.events) eventNames.push_back(event.name);
    }
}

void SpineAnimDropDownMaker::Refresh(platform::SkeletonAnimation* skeletonAnim, const std::vector<std::string>& animNames,
                                     std::function<void(int)> selected) {
    // Without a skeleton animation the old drop-down and its callback stay in place.
    if (skeletonAnim == nullptr) return;
    onSelected = std::move(selected);
    _MakeDropDownAniList(animNames);
}

void SpineAnimDropDownMaker::_MakeDropDownAniList(const std::vector<std::string>& aniNames) {
    // The previous control's object is destroyed first, or each reload would leave another
    // drop-down under the holder.
    if (platform::Dropdown* old = dropDown.get()) platform::Object::Destroy(old->gameObject());
    platform::Dropdown* control = platform::Dropdown::Create("DropDown", holder.get(), 500.0f, 80.0f);
    dropDown = control;
    control->ClearOptions();
    control->AddOptions(aniNames);
    (void)control->AddListener([self = platform::WeakRef<SpineAnimDropDownMaker>(this)](int) {
        // The index passed to the listener is ignored; OnAnimChanged reads the value from the
        // maker's current control.
        if (SpineAnimDropDownMaker* maker = self.get()) maker->OnAnimChanged(maker->dropDown.get());
    });
}

void SpineAnimDropDownMaker::OnAnimChanged(platform::Dropdown* change) {
    if (change == nullptr) return;
    if (onSelected) onSelected(change->value());
    change->RefreshShownValue();
}

// The order matters: the key list is written from the track controls, so these have to be
// generated first.
void SpineAnimHotKeyPlayer::Refresh(platform::SkeletonAnimation* skeletonAnimation,
                                    const std::vector<std::string>& animNames) {
    _skeletonAnimation = skeletonAnimation;
    GenerateTrackControls(animNames);
    ExtractSkeletonName();
    ExtractKeyList();
}

void SpineAnimHotKeyPlayer::GenerateTrackControls(const std::vector<std::string>& aniNames) {
    trackControls.clear();
    // All hot keys go to a single track with index 0, the same one the drop-down plays on.
    ControlledTrack& track = trackControls.emplace_back();
    for (size_t i = 0; i < aniNames.size(); ++i) {
        if (i >= keyLists.size()) {
            // More animations than keys: the rest are reached through the drop-down only.
            LogEx::W(Log::Spine, "{0} animations but {1} hot keys; the rest get none", aniNames.size(), keyLists.size());
            break;
        }
        // Animation i gets key i, so with 12 animations and 10 keys the first ten are bound. The
        // false turns looping off for hot keys, while the drop-down follows isLoop.
        track.controls.push_back({aniNames[i], false, keyLists[i]});
    }
}

void SpineAnimHotKeyPlayer::ExtractSkeletonName() {
    platform::Label* label = skeletonNameText.get();
    const platform::SkeletonAnimation* anim = _skeletonAnimation.get();
    if (label == nullptr || anim == nullptr || anim->skeletonDataAsset() == nullptr) return;
    std::string name = anim->skeletonDataAsset()->name();
    // 13 is the length of "_SkeletonData", so "hero_SkeletonData" is shown as "hero"; a name
    // without it is shown whole.
    if (const auto at = name.find("_SkeletonData"); at != std::string::npos) name.erase(at, 13);
    label->text(name);
}

void SpineAnimHotKeyPlayer::ExtractKeyList() {
    platform::Label* label = boundAnimationsText.get();
    if (label == nullptr) return;
    std::string text = "- Hot Key -\n";
    for (size_t t = 0; t < trackControls.size(); ++t) {
        if (t > 0) text += "\n";
        for (const AnimationControl& control : trackControls[t].controls)
            text += fmt::format("[{0}]  {1}\n", KeyName(control.key),
                                control.animationName.empty() ? std::string("SetEmptyAnimation") : control.animationName);
    }
    // This line is fixed text; the key itself is read in SpineAnimTester::Update.
    text += "[R] : reload";
    label->text(text);
}

// The position of a control list is the animation track it plays on. An empty animation name
// clears the track instead of starting an animation.
void SpineAnimHotKeyPlayer::Update() {
    platform::SkeletonAnimation* anim = _skeletonAnimation.get();
    if (anim == nullptr || anim->AnimationState() == nullptr) return;
    for (size_t t = 0; t < trackControls.size(); ++t) {
        for (const AnimationControl& control : trackControls[t].controls) {
            if (!platform::Input::GetKeyDown(control.key)) continue;
            if (control.animationName.empty())
                anim->AnimationState()->SetEmptyAnimation(static_cast<int>(t), 0.0f);
            else
                (void)anim->AnimationState()->SetAnimation(static_cast<int>(t), control.animationName, control.loop);
            // One key per track counts in a frame, the first in list order; the other tracks are
            // still looked at.
            break;
        }
    }
}

void SpineAnimTester::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::R)) Reload();
}

void SpineAnimTester::Reload() {
    platform::SkeletonAnimation* anim = skeletonAnimation.get();
    // The cached skeleton is dropped and read from the manifest again, so an edited entry shows at once.
    if (!skeletonData.empty()) (void)platform::Resources::Remove<platform::SkeletonData>(skeletonData);
    // Null for an empty path, in which case the animation loses its data and the name lists end up
    // empty.
    const platform::SkeletonData* data = Load(skeletonData);
    if (anim != nullptr) {
        anim->skeletonDataAsset(data);
        // Comes after the new data is assigned, so that the animation is rebuilt from it.
        anim->Initialize(true);
    }
    SpineDataExtractor* extractor = dataExtractor.get();
    if (extractor != nullptr) extractor->ExtractAniNamesAndEvents(data);
    // Taken only after the extraction above. Without an extractor the list is empty, and so are
    // the drop-down and the hot keys.
    const std::vector<std::string> names = extractor != nullptr ? extractor->aniNames : std::vector<std::string>{};
    if (anim != nullptr) {
        if (SpineAnimDropDownMaker* maker = dropMaker.get())
            maker->Refresh(anim, names, [self = platform::WeakRef<SpineAnimTester>(this)](int index) {
                if (SpineAnimTester* tester = self.get()) tester->OnPlayAnimation(index);
            });
    }
    // Runs even without an animation; the player then holds an empty reference and its Update
    // returns at once.
    if (SpineAnimHotKeyPlayer* player = hotKeyPlayer.get()) player->Refresh(anim, names);
}

void SpineAnimTester::OnPlayAnimation(int nameIndex) {
    platform::SkeletonAnimation* anim = skeletonAnimation.get();
    SpineDataExtractor* extractor = dataExtractor.get();
    if (anim == nullptr || anim->AnimationState() == nullptr || extractor == nullptr) return;
    // The index is checked against the extractor's present list, which may have changed since the
    // drop-down was filled.
    if (nameIndex < 0 || static_cast<size_t>(nameIndex) >= extractor->aniNames.size()) return;
    (void)anim->AnimationState()->SetAnimation(0, extractor->aniNames[static_cast<size_t>(nameIndex)], isLoop);
}
