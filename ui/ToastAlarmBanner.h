#pragma once

#include "flow/IAlarmBanner.h"

// The alarm banner of the game: an "OnAlarm" toast with the text and the icon.
class ToastAlarmBanner : public IAlarmBanner {
public:
    void Show(const std::string& text, const ISprite* sprite) override;
};
