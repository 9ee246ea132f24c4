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
    // The template's parts, set once as it builds the floor.
    void addFloorHudHolder(platform::WeakRef<platform::Transform> value) { _addFloorHudHolder = std::move(value); }
    void belts(std::vector<platform::WeakRef<Conveyorbelt>> value) { _belts = std::move(value); }
    // Played when the floor is bought.
    void anim(platform::WeakRef<AnimationPlayer> value) { _anim = std::move(value); }
    // One flame per staff slot index.
    void fxBurnings(std::vector<platform::WeakRef<FxBurning>> value) { _fxBurnings = std::move(value); }

    // The building's sprite, on the view's own object.
    platform::SpriteRenderer* render() const { return _render.get(); }
    platform::Transform* addFloorHudHolder() const { return _addFloorHudHolder.get(); }
    const std::vector<platform::WeakRef<Conveyorbelt>>& belts() const { return _belts; }
    AnimationPlayer* anim() const { return _anim.get(); }
    const std::vector<platform::WeakRef<FxBurning>>& fxBurnings() const { return _fxBurnings; }
    // The buy button while the floor waits to be bought; none otherwise.
    IHUDBuyFactoryButton* hudBuyFactoryButton() const { return _hudBuyFactoryButton.get(); }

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

private:
    platform::WeakRef<platform::SpriteRenderer> _render;
    platform::WeakRef<platform::Transform> _addFloorHudHolder;
    std::shared_ptr<IHUDBuyFactoryButton> _hudBuyFactoryButton;
    std::vector<platform::WeakRef<Conveyorbelt>> _belts;
    platform::WeakRef<AnimationPlayer> _anim;
    std::vector<platform::WeakRef<FxBurning>> _fxBurnings;
};
