#pragma once

#include <memory>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "platform/render/Color.h"
#include "world/FactoryView.h"

namespace platform {
class SpriteRenderer;
}
class AnimationPlayer;
class Conveyorbelt;
class FxBurning;
class IHUDBuyFactoryButton;
class ManufactureFactoryModel;

// A manufacture floor on screen: the building, lit once bought and dark with a buy button while it is the next
// floor to buy; its belts, a flame per staff slot, and alternate floors mirrored so the products zig-zag down.
class ManufactureFactoryView : public FactoryView {
public:
    // The building's sprite, on the view's own object.
    platform::WeakRef<platform::SpriteRenderer> render;
    platform::WeakRef<platform::Transform> addFloorHudHolder;
    std::shared_ptr<IHUDBuyFactoryButton> _hudBuyFactoryButton;
    std::vector<platform::WeakRef<Conveyorbelt>> belts;
    // Played when the floor is bought.
    platform::WeakRef<AnimationPlayer> anim;
    // One flame per staff slot index.
    std::vector<platform::WeakRef<FxBurning>> fxBurnings;

    ManufactureFactoryModel* Model() const;

    void OnEnter(UnitModel* model) override;
    void OnExit() override;
    void Activate() override;
    void GenerateManagerSlots() override;
    void OnBuyFactory() override;

    // Sorting, mirroring and the way across the floor all follow the floor's index; run again when it moves.
    void ApplyFloorIndex();
    void ToggleActivation(bool isOn);
    void SpawnBuyFactoryHud();
    void DespawnBuyFactoryHud();
    void SetColor(const platform::Color& color);
    void OnMoveContainer();
    void OnStopContainer();
    void ToggleBurningFx(bool isOn, int staffSlotIdx);
    void ClearBurningFx();

protected:
    void OnCreate() override;
};
