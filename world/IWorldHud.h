#pragma once

#include <memory>
#include <string>

namespace platform {
class Transform;
}
class FactoryModel;
class IHUDBuyFactoryButton;
class IHUDFactoryInfo;
class IHUDRewardBubble;
class IHUDSlot;

// The HUD elements the factories spawn from the HUD pool. Each answer is the element until its OnExit; none when
// the element could not be made.
class IWorldHud {
public:
    static constexpr int SLOT_STAFF = 0;
    static constexpr int SLOT_MANAGER = 1;

    virtual ~IWorldHud() = default;
    // "HUDFactoryInfo" with the factory model.
    virtual std::shared_ptr<IHUDFactoryInfo> SpawnFactoryInfo(FactoryModel& model) = 0;
    // "HUDFactorySlot", following the target.
    virtual std::shared_ptr<IHUDSlot> GenerateFactorySlot(platform::Transform* followTarget, const std::string& facKey,
                                                          int slotIndex, int slotType) = 0;
    // "HUDManagerSlot", following the target.
    virtual std::shared_ptr<IHUDSlot> GenerateManagerSlot(platform::Transform* followTarget, const std::string& facKey,
                                                          int slotIndex, FactoryModel& model) = 0;
    // "HUDFactoryEvLvUp" with the factory model, following the target.
    virtual void SpawnFactoryEvLvUp(FactoryModel& model, platform::Transform* followTarget) = 0;
    // "HUDBuyFactoryButton" for the key of the floor to buy.
    virtual std::shared_ptr<IHUDBuyFactoryButton> SpawnBuyFactoryButton(const std::string& facKey) = 0;
    // "HUDRewardBubble" for the factory key.
    virtual std::shared_ptr<IHUDRewardBubble> SpawnRewardBubble(const std::string& facKey) = 0;
};
