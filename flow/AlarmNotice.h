#pragma once

#include <memory>
#include <string>

class IAlarmBanner;
class ISprite;

// The in-game alarm banner, for code below the screens: the registered banner shows the text with its icon;
// without one the alarm is only logged. Emptied by Tessary::SingletonRegistry::ResetAll.
class AlarmNotice {
public:
    static void Send(const std::string& text, const ISprite* sprite);
    static void banner(std::shared_ptr<IAlarmBanner> value);
    static IAlarmBanner* banner();
};
