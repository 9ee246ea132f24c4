#pragma once

#include <memory>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "world/UnitView.h"

namespace platform {
class SpriteRenderer;
class Transform;
}  // namespace platform
class FactoryModel;
class IHUDFactoryInfo;
class IHUDSlot;

// The presentation of a factory: its background, the info HUD above it, a buy-slot HUD per staff slot and a
// placement-slot HUD per manager slot, the points where staff, managers, products, the camera focus and the
// evolution HUD attach, the level-up and evolution effects, and the mirroring of alternate floors.
class FactoryView : public UnitView {
public:
    static constexpr const char* SOUND_LVUP = "Sound_Sfx_Factory_LvUp";
    static constexpr const char* SOUND_EVOLUTION = "Sound_Sfx_Factory_Evolution";

    platform::WeakRef<FactoryModel> factoryModel;
    platform::WeakRef<platform::Transform> infoHudHolder;
    std::vector<platform::WeakRef<platform::Transform>> managerHolders;
    std::vector<platform::WeakRef<platform::Transform>> managerSlotHolders;
    platform::WeakRef<platform::Transform> wayPointHolder;
    std::vector<platform::WeakRef<platform::Transform>> staffHolders;
    std::vector<platform::WeakRef<platform::Transform>> staffPlusHudHolders;
    std::shared_ptr<IHUDFactoryInfo> facInfo;
    platform::WeakRef<platform::SpriteRenderer> factoryBg;
    platform::WeakRef<platform::Transform> productHolder;
    platform::WeakRef<platform::Transform> focusHolder;
    platform::WeakRef<platform::Transform> factoryEvLvUpHolder;
    std::vector<std::shared_ptr<IHUDSlot>> staffPlusSlots;
    std::vector<std::shared_ptr<IHUDSlot>> managerSlots;

    void OnEnter(UnitModel* model) override;
    void OnExit() override;
    void Activate() override;

    // The row's background sprite, when it names one; otherwise the template's stays.
    virtual void OnChangeBg();
    virtual void OnFactoryEvLvUp();
    virtual void GenerateStaffPlusSlots();
    virtual void GenerateManagerSlots();
    virtual void ClearSlots();
    // Only the next staff slot to buy shows its button.
    virtual void RefreshStaffSlots();
    // Once manager slots are unlocked and the factory bought, every empty manager slot shows.
    virtual void RefreshManagerSlots();
    virtual void OnSpawnManager() { RefreshManagerSlots(); }
    // Mirrored when the evenness of the column index matches isEven.
    virtual void FlipX(bool isEven);
    virtual void LvUp();
    virtual void ToggleAllSlots(bool isOn);
    virtual void OnBuyFactory() {}

    void OnRemoveManager(const std::string& managerKey);
    void OnSpawnStaff() { RefreshStaffSlots(); }
    void OnManagerLvUp() { RefreshInfo(); }
    void OnRefreshHud() { RefreshInfo(); }
    void ToggleFactoryInfo(bool isOn);
    // Refreshes the info HUD when it is shown.
    void RefreshInfo();

protected:
    static void PlaySfx(const char* key);
};
