#pragma once

#include <memory>
#include <string>

class IAlarmBanner;
class ISprite;

// Shortcuts to the screen-wide presentation services.
class UITool {
public:
    // Sends "OnToast" with the text on the UI bus; each call shows its own toast.
    static void Toast(const std::string& text);
    // Shows the in-game alarm banner with the text and the icon. Until a banner is registered the alarm is logged.
    static void Alarm(const std::string& text, const ISprite* sprite);

    // The banner that shows alarms; emptied by Tessary::SingletonRegistry::ResetAll.
    static void alarmBanner(std::shared_ptr<IAlarmBanner> banner);
    static IAlarmBanner* alarmBanner();
};
