#include "ui/UITool.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/Text/StringEx.h"
#include "core/time/TimeTools.h"
#include "ui/IAlarmBanner.h"
#include "ui/ToastParam.h"

namespace {

std::shared_ptr<IAlarmBanner>& Banner() {
    static std::shared_ptr<IAlarmBanner> banner;
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol([] { Banner().reset(); }), true);
    (void)enrolled;
    return banner;
}

}  // namespace

void UITool::Toast(const std::string& text) {
    Tessary::UIStateManager::Send(EventName::UI::OnToast, ToastParam::Create(text));
}

void UITool::Alarm(const std::string& text, const ISprite* sprite) {
    if (IAlarmBanner* banner = Banner().get()) {
        banner->Show(text, sprite);
        return;
    }
    LogEx::L(Log::UI, "alarm: " + text);
}

namespace {

struct Parts {
    int32_t day, hour, min, sec;
};

Parts Split(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    return {static_cast<int32_t>(seconds / 86400), static_cast<int32_t>(seconds / 3600 % 24),
            static_cast<int32_t>(seconds / 60 % 60), static_cast<int32_t>(seconds % 60)};
}

}  // namespace

std::string UITool::TimeToColon(int64_t leftTimeSec) {
    const Parts p = Split(leftTimeSec);
    return TimeTools::MakeTimeText(p.day * 24 + p.hour, p.min, p.sec);
}

std::string UITool::TimeToTextAll(int64_t timeSec) {
    const Parts p = Split(timeSec);
    return TimeTools::MakeTimeTextAll(p.day, p.hour, p.min, p.sec, StringEx::ToLang("Lo_Time_Day"),
                                      StringEx::ToLang("Lo_Time_Hour"), StringEx::ToLang("Lo_Time_Minute"),
                                      StringEx::ToLang("Lo_Time_Second"));
}

std::string UITool::LeftTimeToText(int64_t leftTimeSec) {
    if (leftTimeSec < 1) return "";
    return StringEx::ToLang("Lo_Time_LeftTime") + " " + TimeToTextAll(leftTimeSec);
}

std::string UITool::LeftTimeToTextWithNextLine(int64_t leftTimeSec) {
    if (leftTimeSec < 1) return "";
    return StringEx::ToLang("Lo_Time_LeftTime") + "\n" + TimeToTextAll(leftTimeSec);
}

std::string UITool::LeftTimeToTextTwoUnit(int64_t leftTimeSec) {
    const Parts p = Split(leftTimeSec);
    return TimeTools::ToTextFrontTwoWithUnit(p.day, p.hour, p.min, p.sec, StringEx::ToLang("Lo_Time_Day"),
                                             StringEx::ToLang("Lo_Time_Hour"), StringEx::ToLang("Lo_Time_Minute"),
                                             StringEx::ToLang("Lo_Time_Second"));
}

std::string UITool::SecToMin(int64_t timeSec) {
    return std::to_string(timeSec / 60) + StringEx::ToLang("Lo_Time_Minute");
}

void UITool::alarmBanner(std::shared_ptr<IAlarmBanner> banner) { Banner() = std::move(banner); }

IAlarmBanner* UITool::alarmBanner() { return Banner().get(); }
