/*
 * Declares the overrides by which world code asks for its HUD elements through the IWorldHud
 * interface. Most calls hand back a shared pointer to a HUD interface, so a caller can hold the
 * element without knowing its concrete widget. SpawnFactoryEvLvUp returns nothing, which leaves
 * its caller no handle to what it spawned.
 */
#pragma once

#include "world/IWorldHud.h"

namespace UI {

// The factory world's HUD elements, taken from the HUD pool.
class WorldHud : public IWorldHud {
public:
    std::shared_ptr<IHUDFactoryInfo> SpawnFactoryInfo(FactoryModel& model) override;
    std::shared_ptr<IHUDSlot> GenerateFactorySlot(platform::Transform* followTarget, const std::string& facKey,
                                                  int slotIndex, int slotType) override;
    std::shared_ptr<IHUDSlot> GenerateManagerSlot(platform::Transform* followTarget, const std::string& facKey,
                                                  int slotIndex, FactoryModel& model) override;
    void SpawnFactoryEvLvUp(FactoryModel& model, platform::Transform* followTarget) override;
    std::shared_ptr<IHUDBuyFactoryButton> SpawnBuyFactoryButton(const std::string& facKey) override;
    std::shared_ptr<IHUDRewardBubble> SpawnRewardBubble(const std::string& facKey) override;
};

}  // namespace UI
