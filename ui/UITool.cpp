/*
 * Gathers helpers that screens share: toasts and alarms, texts for time, and the opening of story
 * popups. Most time methods split seconds into units and let TimeTools build the text with words
 * from the language table. The story methods collect picture, skeleton, animation and title from
 * the tables and meet in _ShowStory, which skips the story, opens it behind a transition or opens
 * it directly.
 */
#include "ui/UITool.h"

#include <utility>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Popup/UIBasePopupContextExtention.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "core/time/TimeTools.h"
#include "flow/ManifestSkeletonAsset.h"
#include "flow/ManifestSpriteAtlas.h"
#include "flow/PopupRequest.h"
#include "flow/ResourceManager.h"
#include "ui/UITransitionStory.h"
#include "rules/UnlockManager.h"
#include "tables/Managers.h"
#include "tables/Pet.h"
#include "tables/TableSpineData.h"
#include "tables/TableWorldData.h"
#include "tables/World.h"
#include "tables/generated/TablesSpine.h"
#include "flow/AlarmNotice.h"
#include "flow/ToastNotice.h"
#include "flow/ToastParam.h"
#include "ui/lobby/UIManager.h"
#include "ui/progression/UIPopStoryParam.h"

void UITool::Toast(const std::string& text) { ToastNotice::Send(text); }

void UITool::Alarm(const std::string& text, const ISprite* sprite) { AlarmNotice::Send(text, sprite); }

void UITool::ToastUnlockCondition(UnlockType unlockType) {
    // Without an unlock manager or a guide text nothing is shown, and the caller gets no sign of
    // it.
    UnlockManager* unlocks = UnlockManager::In();
    if (unlocks == nullptr) return;
    const std::string guide = unlocks->GetUnlockGuideMessage(unlockType);
    if (!guide.empty()) Toast(guide);
}

namespace {

struct Parts {
    // Days are not wrapped; hours stay within 0 to 23, minutes and seconds within 0 to 59.
    int32_t day, hour, min, sec;
};

Parts Split(int64_t seconds) {
    // Time already past counts as zero, so no unit is ever negative.
    if (seconds < 0) seconds = 0;
    // Each unit is divided out first and then wrapped: 93784 seconds give 1 day, 2 hours, 3
    // minutes and 4 seconds.
    return {static_cast<int32_t>(seconds / 86400), static_cast<int32_t>(seconds / 3600 % 24),
            static_cast<int32_t>(seconds / 60 % 60), static_cast<int32_t>(seconds % 60)};
}

}  // namespace

std::string UITool::TimeToColon(int64_t leftTimeSec) {
    const Parts p = Split(leftTimeSec);
    // This form has no field for days, so they are folded into the hours: 93784 seconds pass on
    // 26, 3 and 4.
    return TimeTools::MakeTimeText(p.day * 24 + p.hour, p.min, p.sec);
}

std::string UITool::TimeToTextAll(int64_t timeSec) {
    const Parts p = Split(timeSec);
    return TimeTools::MakeTimeTextAll(p.day, p.hour, p.min, p.sec, StringEx::ToLang("Lo_Time_Day"),
                                      StringEx::ToLang("Lo_Time_Hour"), StringEx::ToLang("Lo_Time_Minute"),
                                      StringEx::ToLang("Lo_Time_Second"));
}

std::string UITool::LeftTimeToText(int64_t leftTimeSec) {
    // When nothing is left the whole text is empty, prefix included, so a label can take the
    // result as it is.
    if (leftTimeSec < 1) return "";
    return StringEx::ToLang("Lo_Time_LeftTime") + " " + TimeToTextAll(leftTimeSec);
}

std::string UITool::LeftTimeToTextWithNextLine(int64_t leftTimeSec) {
    if (leftTimeSec < 1) return "";
    return StringEx::ToLang("Lo_Time_LeftTime") + "\n" + TimeToTextAll(leftTimeSec);
}

std::string UITool::LeftTimeToTextTwoUnit(int64_t leftTimeSec) {
    // There is no early return for time that has run out: zero or less reaches TimeTools as four
    // zeros, whereas LeftTimeToText answers an empty text.
    const Parts p = Split(leftTimeSec);
    return TimeTools::ToTextFrontTwoWithUnit(p.day, p.hour, p.min, p.sec, StringEx::ToLang("Lo_Time_Day"),
                                             StringEx::ToLang("Lo_Time_Hour"), StringEx::ToLang("Lo_Time_Minute"),
                                             StringEx::ToLang("Lo_Time_Second"));
}

std::string UITool::SecToMin(int64_t timeSec) {
    // Whole minutes, with the rest cut off and no hours split out: 59 gives 0, 150 gives 2 and
    // 7200 gives 120.
    return std::to_string(timeSec / 60) + StringEx::ToLang("Lo_Time_Minute");
}

// Ownership is passed on to AlarmNotice; the getter below answers a plain pointer that does not
// keep the banner alive.
void UITool::alarmBanner(std::shared_ptr<IAlarmBanner> banner) { AlarmNotice::banner(std::move(banner)); }

IAlarmBanner* UITool::alarmBanner() { return AlarmNotice::banner(); }

namespace {

// The manager that tells every world's story.
constexpr const char* WORLD_NARRATOR = "Managers_3";

// The animation column of a Spine row; empty without the row.
std::string AnimOf(const std::string& spineKey, AnimKind kind) {
    const Tessary::Table::TableSpineData* spine = Tables::Spine::Get(spineKey);
    return spine != nullptr ? spine->GetAnimName(kind) : std::string();
}

}  // namespace

void UITool::ShowCharacterStory(const std::string& target, Callback onComplete, Callback onCloseCallBack) {
    // Managers are asked first, so a key found in both tables tells the manager's story. A key in
    // neither table does nothing and runs neither callback, so a caller that waits for one must
    // pass a known key.
    if (Tables::Managers::datas().ContainsKey(target))
        ShowManagerStory(target, std::move(onComplete), std::move(onCloseCallBack));
    else if (Tables::Pet::datas().ContainsKey(target))
        ShowPetStory(target, std::move(onComplete), std::move(onCloseCallBack));
}

void UITool::ShowManagerStory(const std::string& manKey, Callback onComplete, Callback onCloseCallBack) {
    const auto* row = Tables::Managers::Get(manKey);
    if (row == nullptr) return;
    _ShowStory(row->storyGroupKey(), Tables::Managers::GetManagerSprite(manKey), Tables::Managers::GetSpineData(manKey),
               AnimOf(row->spineKey(), AnimKind::idle), Tables::Managers::GetManagerName(manKey),
               std::move(onComplete), std::move(onCloseCallBack), STORY_FADEOUT_DELAY);
}

void UITool::ShowPetStory(const std::string& petKey, Callback onComplete, Callback onCloseCallBack) {
    const auto* row = Tables::Pet::Get(petKey);
    if (row == nullptr) return;
    ResourceManager* resources = ResourceManager::In();
    // Without a resource manager the skeleton is null and the story goes on without it.
    const ISkeletonAsset* skeleton =
        resources != nullptr ? resources->GetSpineAssetWithSpineTableKey(row->spineKey()) : nullptr;
    // The story table names pet scenes by the row's story group ("Story_Pet_1"), as it does the managers'; the
    // pet key itself names no scene, so the popup would open empty.
    _ShowStory(row->storyGroupKey(), Tables::Pet::GetPetSprite(petKey), skeleton, AnimOf(row->spineKey(), AnimKind::idle),
               Tables::Pet::GetPetName(petKey), std::move(onComplete), std::move(onCloseCallBack),
               STORY_FADEOUT_DELAY);
}

void UITool::ShowWorldStory(const std::string& worldKey, Callback onComplete, Callback onCloseCallBack) {
    const auto* world = Tables::World::Get(worldKey);
    // A missing narrator row only leaves the animation name empty. A missing world row ends the
    // call, because the story group and the title come from it.
    const auto* narrator = Tables::Managers::Get(WORLD_NARRATOR);
    if (world == nullptr) return;
    const std::string anim = narrator != nullptr ? AnimOf(narrator->spineKey(), AnimKind::move) : std::string();
    // Picture and skeleton are the narrator's, but the title is the world's name.
    _ShowStory(world->stroyGroup(), Tables::Managers::GetManagerSprite(WORLD_NARRATOR),
               Tables::Managers::GetSpineData(WORLD_NARRATOR), anim, world->GetWorldName(), std::move(onComplete),
               std::move(onCloseCallBack), STORY_FADEOUT_DELAY);
}

void UITool::_ShowStory(const std::string& story, const ISprite* sprite, const ISkeletonAsset* spineData,
                        const std::string& animName, const std::string& desc, Callback onComplete,
                        Callback onCloseCallBack, float duration) {
    const GameConfig* config = GameConfig::Instance();
    // Skipping runs both callbacks at once, completion before close, so the caller's flow goes on
    // without a popup. Both may be empty and are tested first.
    if (config != nullptr && config->SkipStory) {
        if (onComplete) onComplete();
        if (onCloseCallBack) onCloseCallBack();
        return;
    }
    // The popup opens once the transition covers the screen; it uncovers after its own wait.
    auto open = [story, onComplete = std::move(onComplete), onCloseCallBack = std::move(onCloseCallBack)]() {
        using Ext = Tessary::UI::UIBasePopupContextExtention;
        // This can run after _ShowStory has returned, so the lambda owns the story key and both
        // callbacks instead of referring to the caller's.
        UIPopStoryParam* param = Ext::SetCloseCallback(UIPopStoryParam::Create(story, onComplete), onCloseCallBack);
        (void)PopupRequest::Open(EventName::UI::OpenPopStory, param);
    };
    UIManager* ui = UIManager::Instance();
    // The manager and its transition can each be missing; both cases end in the direct opening
    // below.
    UITransitionStory* transition = ui != nullptr ? ui->TransitionStory.get() : nullptr;
    if (transition == nullptr) {
        // Without the cover the story still opens: the player must not lose the scene.
        LogEx::W(Log::UI, "story transition missing: " + story);
        // Picture, skeleton, animation, title and duration serve only the transition, so they go
        // unused on this path.
        open();
        return;
    }
    // Only the manifest's own sprite and skeleton types give the transition something to draw;
    // another type, like null, comes out of the cast as null and is passed on as none.
    const auto* picture = dynamic_cast<const ManifestSprite*>(sprite);
    const auto* skeleton = dynamic_cast<const ManifestSkeletonAsset*>(spineData);
    // Everything is set before Play starts the cover. The opening step is moved into the
    // transition here, so it must not be called from this method afterwards.
    transition->SetIcon(picture != nullptr ? picture->sprite() : nullptr)
        ->SetSpine(skeleton != nullptr ? &skeleton->data() : nullptr, animName)
        ->SetText(desc)
        ->SetFadeOut(duration, std::move(open))
        ->Play();
}
