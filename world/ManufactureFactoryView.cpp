/*
 * Draws a manufacture floor in one of two looks, bought or waiting to be bought, and runs its
 * belts and flames. ToggleActivation switches the look as a whole: colour, factory info, slots and
 * buy button change together. Whatever depends on the floor's index goes through ApplyFloorIndex,
 * both on activation and after a move. The parts are weak references, checked before each use.
 */
#include "world/ManufactureFactoryView.h"

#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "world/AnimationPlayer.h"
#include "world/Conveyorbelt.h"
#include "world/FxBurning.h"
#include "world/HudHandles.h"
#include "world/IHUDBuyFactoryButton.h"
#include "world/IHUDSlot.h"
#include "world/IWorldHud.h"
#include "world/ManufactureFactoryModel.h"
#include "world/WorldNeighbours.h"

namespace {

const platform::Color LIT(1.0f, 1.0f, 1.0f, 1.0f);
const platform::Color DARK(0.2f, 0.2f, 0.2f, 1.0f);

}  // namespace

ManufactureFactoryModel* ManufactureFactoryView::Model() const {
    return dynamic_cast<ManufactureFactoryModel*>(factoryModel());
}

void ManufactureFactoryView::OnCreate() {
    FactoryView::OnCreate();
    _render = GetComponent<platform::SpriteRenderer>();
}

void ManufactureFactoryView::OnEnter(UnitModel* model) {
    FactoryView::OnEnter(model);
    for (const auto& belt : _belts) {
        if (Conveyorbelt* b = belt.get()) b->OnEnter();
    }
}

void ManufactureFactoryView::Activate() {
    FactoryView::Activate();
    ApplyFloorIndex();
}

void ManufactureFactoryView::ApplyFloorIndex() {
    if (factoryModel() == nullptr) return;
    // The order is the negated index: floor 3 gets -3 and is drawn behind floor 2 at -2.
    if (sorting()) sorting()->sortingOrder(-factoryModel()->facIndex());
    FlipX(false);
    // The way is built from the holder's points where they stand now, so it goes stale if the
    // floor moves without this call.
    factoryModel()->GenerateWayInfo(wayPointHolder());
}

void ManufactureFactoryView::OnExit() {
    for (const auto& belt : _belts) {
        if (Conveyorbelt* b = belt.get()) b->OnExit();
    }
    DespawnBuyFactoryHud();
    FactoryView::OnExit();
}

void ManufactureFactoryView::GenerateManagerSlots() {
    // The base appends to the same list, so the count taken beforehand marks the first new slot.
    // With 2 slots before and 3 after, only slot 2 is flipped, and earlier ones are not flipped
    // again.
    const size_t before = managerSlots().size();
    FactoryView::GenerateManagerSlots();
    // Even floors keep their slots as built; odd ones are mirrored.
    if (factoryModel() == nullptr || factoryModel()->facIndex() % 2 == 0) return;
    for (size_t i = before; i < managerSlots().size(); ++i) managerSlots()[i]->Flip();
}

void ManufactureFactoryView::OnBuyFactory() {
    // The floor is lit and its button released before the purchase animation starts.
    ToggleActivation(true);
    if (AnimationPlayer* player = _anim.get()) player->OnPlay({});
}

void ManufactureFactoryView::ToggleActivation(bool isOn) {
    if (isOn) {
        ToggleFactoryInfo(true);
        SetColor(LIT);
        RefreshManagerSlots();
        RefreshStaffSlots();
        DespawnBuyFactoryHud();
        return;
    }
    SetColor(DARK);
    SpawnBuyFactoryHud();
    ToggleFactoryInfo(false);
    // Slots are hidden while the floor is unbought; the refresh calls above bring them up to date
    // once it is bought.
    ToggleAllSlots(false);
}

// One button per floor: a second call only places the one shown.
void ManufactureFactoryView::SpawnBuyFactoryHud() {
    (void)ToggleHud(_hudBuyFactoryButton, true, _addFloorHudHolder.get(), [this] {
        IWorldHud* hud = WorldNeighbours::hud();
        // Null, when there is no HUD or no model, means there is no button to show.
        return hud != nullptr && factoryModel() != nullptr ? hud->SpawnBuyFactoryButton(factoryModel()->key()) : nullptr;
    });
}

void ManufactureFactoryView::DespawnBuyFactoryHud() {
    ReleaseHud(_hudBuyFactoryButton);
}

void ManufactureFactoryView::SetColor(const platform::Color& color) {
    if (_render) _render->color(color);
}

void ManufactureFactoryView::OnMoveContainer() {
    for (const auto& belt : _belts) {
        if (Conveyorbelt* b = belt.get()) b->OnMove();
    }
}

void ManufactureFactoryView::OnStopContainer() {
    for (const auto& belt : _belts) {
        if (Conveyorbelt* b = belt.get()) b->OnStop();
    }
}

void ManufactureFactoryView::ToggleBurningFx(bool isOn, int staffSlotIdx) {
    // The sign is tested before the cast, because -1 as a size_t would be a huge index. With 4
    // flames, slots 0 to 3 pass and others are ignored.
    if (staffSlotIdx < 0 || static_cast<size_t>(staffSlotIdx) >= _fxBurnings.size()) return;
    if (FxBurning* fx = _fxBurnings[static_cast<size_t>(staffSlotIdx)].get()) fx->Toggle(isOn);
}

void ManufactureFactoryView::ClearBurningFx() {
    for (const auto& ref : _fxBurnings) {
        if (FxBurning* fx = ref.get()) fx->Toggle(false);
    }
}
