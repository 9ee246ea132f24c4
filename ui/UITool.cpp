#include "ui/UITool.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "ui/IAlarmBanner.h"

namespace {

std::shared_ptr<IAlarmBanner>& Banner() {
    static std::shared_ptr<IAlarmBanner> banner;
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol([] { Banner().reset(); }), true);
    (void)enrolled;
    return banner;
}

}  // namespace

void UITool::Toast(const std::string& text) { Tessary::UIStateManager::Send(EventName::UI::OnToast, text); }

void UITool::Alarm(const std::string& text, const ISprite* sprite) {
    if (IAlarmBanner* banner = Banner().get()) {
        banner->Show(text, sprite);
        return;
    }
    LogEx::L(Log::UI, "alarm: " + text);
}

void UITool::alarmBanner(std::shared_ptr<IAlarmBanner> banner) { Banner() = std::move(banner); }

IAlarmBanner* UITool::alarmBanner() { return Banner().get(); }
