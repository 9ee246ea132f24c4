#pragma once

#include <string>

class ISprite;

// The in-game alarm banner: a text with an icon, shown over the game.
class IAlarmBanner {
public:
    virtual ~IAlarmBanner() = default;
    virtual void Show(const std::string& text, const ISprite* sprite) = 0;
};
