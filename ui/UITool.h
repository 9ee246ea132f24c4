#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "tables/UnlockType.h"

class IAlarmBanner;
class ISkeletonAsset;
class ISprite;

// Shortcuts to the screen-wide presentation services.
class UITool {
public:
    // Sends "OnToast" with the default look for the text (ToastParam::Create) on the UI bus; each call shows its
    // own toast.
    static void Toast(const std::string& text);
    // Shows the in-game alarm banner with the text and the icon. Until a banner is registered the alarm is logged.
    static void Alarm(const std::string& text, const ISprite* sprite);
    // Toasts why the content is still locked (the unlock manager's guide text); nothing when there is no guide.
    static void ToastUnlockCondition(UnlockType unlockType);

    // Time texts from whole seconds. TimeToColon keeps whole days in the hours ("25:00:00"): a countdown of more
    // than a day must not read as a short one.
    static std::string TimeToColon(int64_t leftTimeSec);
    static std::string TimeToTextAll(int64_t timeSec);
    // Empty below one second.
    static std::string LeftTimeToText(int64_t leftTimeSec);
    static std::string LeftTimeToTextWithNextLine(int64_t leftTimeSec);
    static std::string LeftTimeToTextTwoUnit(int64_t leftTimeSec);
    static std::string SecToMin(int64_t timeSec);

    // Story transitions: the character's picture, animation and name cover the screen, then the story popup of
    // its scene opens ("OpenPopStory") with onComplete as its completion and onCloseCallBack as its close
    // callback. With stories skipped both callbacks run at once, completion first, and nothing opens.
    using Callback = std::function<void()>;
    static constexpr float STORY_FADEOUT_DELAY = 0.25f;
    // A manager's story, else a pet's; a key that is neither does nothing and runs no callback.
    static void ShowCharacterStory(const std::string& target, Callback onComplete, Callback onCloseCallBack);
    static void ShowManagerStory(const std::string& manKey, Callback onComplete, Callback onCloseCallBack);
    static void ShowPetStory(const std::string& petKey, Callback onComplete, Callback onCloseCallBack);
    // A world's story, told by the manager "Managers_3" walking.
    static void ShowWorldStory(const std::string& worldKey, Callback onComplete, Callback onCloseCallBack);

    // The banner that shows alarms; emptied by Tessary::SingletonRegistry::ResetAll.
    static void alarmBanner(std::shared_ptr<IAlarmBanner> banner);
    static IAlarmBanner* alarmBanner();

private:
    static void _ShowStory(const std::string& story, const ISprite* sprite, const ISkeletonAsset* spineData,
                           const std::string& animName, const std::string& desc, Callback onComplete,
                           Callback onCloseCallBack, float duration);
};
