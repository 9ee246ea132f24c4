/*
 * Gives world units their HUD elements as shared holds behind world interfaces; a spawn that
 * yields no element returns null, while SpawnDamage returns nothing and leaves the caller no way
 * to change or end the number.
 */
#pragma once

#include "world/IUnitHud.h"

namespace UI {

// The world units' HUD elements, taken from the HUD pool.
class UnitHud : public IUnitHud {
public:
    std::shared_ptr<IHUDJunkHpBar> SpawnJunkHpBar() override;
    std::shared_ptr<IHUDScrapCountBar> SpawnScrapCountBar(const std::string& facKey) override;
    std::shared_ptr<IHUDTalkBox> SpawnTalkBox() override;
    std::shared_ptr<IHUDTouchArrow> SpawnTouchArrow() override;
    std::shared_ptr<IHUDActionGage> SpawnActionGage() override;
    std::shared_ptr<IHUDProductValue> SpawnProductValue(const RewardInfo& reward) override;
    void SpawnDamage(const std::string& text, const platform::Vector3& pos, const platform::Color& color) override;
};

}  // namespace UI
