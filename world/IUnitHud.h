#pragma once

#include <memory>
#include <string>

#include "platform/engine/Vector3.h"
#include "platform/render/Color.h"

class IHUDJunkHpBar;
class IHUDScrapCountBar;
class IHUDTalkBox;

// The HUD elements the world units spawn from the HUD pool; each answer lives until its OnExit, none when the
// element could not be made.
class IUnitHud {
public:
    virtual ~IUnitHud() = default;
    // "HUDJunkHpBar".
    virtual std::shared_ptr<IHUDJunkHpBar> SpawnJunkHpBar() = 0;
    // "HUDScrapCountBar" for the factory key.
    virtual std::shared_ptr<IHUDScrapCountBar> SpawnScrapCountBar(const std::string& facKey) = 0;
    // "HUDTalkBox".
    virtual std::shared_ptr<IHUDTalkBox> SpawnTalkBox() = 0;
    // A damage number at a world position.
    virtual void SpawnDamage(const std::string& text, const platform::Vector3& pos, const platform::Color& color) = 0;
};
