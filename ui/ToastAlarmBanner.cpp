/*
 * Wraps an alarm's text and icon in a ToastParam and sends it as "OnAlarm" to the UI state
 * manager.
 */
#include "ui/ToastAlarmBanner.h"

#include "Tessary/State/UIStateManager.h"
#include "flow/ToastParam.h"

void ToastAlarmBanner::Show(const std::string& text, const ISprite* sprite) {
    Tessary::UIStateManager::Send("OnAlarm", ToastParam::Create(text).SetSprite(sprite));
}
