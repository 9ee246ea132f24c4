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
    using Holders = std::vector<platform::WeakRef<platform::Transform>>;

    static constexpr const char* SOUND_LVUP = "Sound_Sfx_Factory_LvUp";
    static constexpr const char* SOUND_EVOLUTION = "Sound_Sfx_Factory_Evolution";

    // The template's points and background, set once as it builds the floor.
    void infoHudHolder(platform::WeakRef<platform::Transform> value) { _infoHudHolder = std::move(value); }
    void managerHolders(Holders value) { _managerHolders = std::move(value); }
    void managerSlotHolders(Holders value) { _managerSlotHolders = std::move(value); }
    void wayPointHolder(platform::WeakRef<platform::Transform> value) { _wayPointHolder = std::move(value); }
    void staffHolders(Holders value) { _staffHolders = std::move(value); }
    void staffPlusHudHolders(Holders value) { _staffPlusHudHolders = std::move(value); }
    void factoryBg(platform::WeakRef<platform::SpriteRenderer> value) { _factoryBg = std::move(value); }
    void productHolder(platform::WeakRef<platform::Transform> value) { _productHolder = std::move(value); }
    void focusHolder(platform::WeakRef<platform::Transform> value) { _focusHolder = std::move(value); }
    void factoryEvLvUpHolder(platform::WeakRef<platform::Transform> value) { _factoryEvLvUpHolder = std::move(value); }

    // The factory's model while the factory is in the world.
    FactoryModel* factoryModel() const { return _factoryModel.get(); }
    const Holders& managerHolders() const { return _managerHolders; }
    const Holders& managerSlotHolders() const { return _managerSlotHolders; }
    const Holders& staffHolders() const { return _staffHolders; }
    platform::Transform* wayPointHolder() const { return _wayPointHolder.get(); }
    platform::SpriteRenderer* factoryBg() const { return _factoryBg.get(); }
    platform::Transform* productHolder() const { return _productHolder.get(); }
    platform::Transform* focusHolder() const { return _focusHolder.get(); }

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

    // The manager slot HUDs shown, in slot order; a floor that builds its own slots adds them here.
    const std::vector<std::shared_ptr<IHUDSlot>>& managerSlots() const { return _managerSlots; }
    void AddManagerSlot(std::shared_ptr<IHUDSlot> slot) { _managerSlots.push_back(std::move(slot)); }

private:
    platform::WeakRef<FactoryModel> _factoryModel;
    platform::WeakRef<platform::Transform> _infoHudHolder;
    Holders _managerHolders;
    Holders _managerSlotHolders;
    platform::WeakRef<platform::Transform> _wayPointHolder;
    Holders _staffHolders;
    Holders _staffPlusHudHolders;
    std::shared_ptr<IHUDFactoryInfo> _facInfo;
    platform::WeakRef<platform::SpriteRenderer> _factoryBg;
    platform::WeakRef<platform::Transform> _productHolder;
    platform::WeakRef<platform::Transform> _focusHolder;
    platform::WeakRef<platform::Transform> _factoryEvLvUpHolder;
    std::vector<std::shared_ptr<IHUDSlot>> _staffPlusSlots;
    std::vector<std::shared_ptr<IHUDSlot>> _managerSlots;
};
