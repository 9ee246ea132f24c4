#pragma once

#include <memory>
#include <string>

#include "platform/engine/Vector3.h"
#include "platform/render/Color.h"

class IHUDActionGage;
class IHUDJunkHpBar;
class IHUDProductValue;
class IHUDScrapCountBar;
class IHUDTalkBox;
class IHUDTouchArrow;
struct RewardInfo;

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
    // "HUDTouchArrow" over a staff member.
    virtual std::shared_ptr<IHUDTouchArrow> SpawnTouchArrow() = 0;
    // "HUDActionGage" over a staff member.
    virtual std::shared_ptr<IHUDActionGage> SpawnActionGage() = 0;
    // "HUDProductValue" with the reward it stands for (the world's money and the product's value).
    virtual std::shared_ptr<IHUDProductValue> SpawnProductValue(const RewardInfo& reward) = 0;
    // A damage number at a world position.
    virtual void SpawnDamage(const std::string& text, const platform::Vector3& pos, const platform::Color& color) = 0;
};
