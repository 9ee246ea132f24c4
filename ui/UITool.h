#pragma once

#include <cstdint>
#include <memory>
#include <string>

class IAlarmBanner;
class ISprite;

// Shortcuts to the screen-wide presentation services.
class UITool {
public:
    // Sends "OnToast" with the default look for the text (ToastParam::Create) on the UI bus; each call shows its
    // own toast.
    static void Toast(const std::string& text);
    // Shows the in-game alarm banner with the text and the icon. Until a banner is registered the alarm is logged.
    static void Alarm(const std::string& text, const ISprite* sprite);

    // Time texts from whole seconds. TimeToColon keeps whole days in the hours ("25:00:00"): a countdown of more
    // than a day must not read as a short one.
    static std::string TimeToColon(int64_t leftTimeSec);
    static std::string TimeToTextAll(int64_t timeSec);
    // Empty below one second.
    static std::string LeftTimeToText(int64_t leftTimeSec);
    static std::string LeftTimeToTextWithNextLine(int64_t leftTimeSec);
    static std::string LeftTimeToTextTwoUnit(int64_t leftTimeSec);
    static std::string SecToMin(int64_t timeSec);

    // The banner that shows alarms; emptied by Tessary::SingletonRegistry::ResetAll.
    static void alarmBanner(std::shared_ptr<IAlarmBanner> banner);
    static IAlarmBanner* alarmBanner();
};
