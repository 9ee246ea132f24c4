/*
 * Presents a sale floor by turning the model's states into HUD elements over the truck and the
 * packer, and by passing movement on to the belt. OnEnter binds the model and the draw order,
 * Activate puts up the packer counter, and OnExit takes everything down again. In between,
 * OnTransition swaps the truck's arrow and gauge, while Process only refreshes a gauge that
 * OnTransition has already put up. HUD elements come from a shared service that may be absent, so
 * each use of a handle is guarded.
 */
#include "world/SaleFactoryView.h"

#include <stdexcept>

#include "flow/SoundManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "tables/TableFactoryData.h"
#include "tables/WorldInfo.h"
#include "world/Conveyorbelt.h"
#include "world/HudHandles.h"
#include "world/ISaleHud.h"
#include "world/ISaleHudElement.h"
#include "world/SaleFactoryModel.h"
#include "world/WorldNeighbours.h"

namespace {

// Kept as a text: a sound key of over fifteen characters built on every packed product allocates.
const std::string SALE_VIEW_PACKER_MONEY_SFX = "Sound_Sfx_Sale_PackerMoneyUp";

// Gives an empty handle when there is no HUD service or no model, so callers test the handle
// instead of the service. The model's key ties the element to its floor.
std::shared_ptr<ISaleHudElement> SpawnHud(const char* name, const FactoryModel* model) {
    ISaleHud* hud = WorldNeighbours::saleHud();
    return hud != nullptr && model != nullptr ? hud->Spawn(name, model->key()) : nullptr;
}

}  // namespace

void SaleFactoryView::OnEnter(UnitModel* model) {
    FactoryView::OnEnter(model);
    // A model of another type leaves _model null; Process and PopValue then do nothing and the
    // draw order stays as it was.
    _model = dynamic_cast<SaleFactoryModel*>(model);
    if (_model != nullptr) SetSortingOrder(_model->facIndex());
    if (Conveyorbelt* b = _belt.get()) b->OnEnter();
}

void SaleFactoryView::OnExit() {
    if (Conveyorbelt* b = _belt.get()) b->OnExit();
    TogglePackerMoneyBar(false);
    ReleaseHud(_hudTouchArrow);
    ReleaseHud(_truckHUDActionGauge);
    FactoryView::OnExit();
    if (sorting()) sorting()->sortingOrder(0);
}

void SaleFactoryView::Activate() {
    FactoryView::Activate();
    TogglePackerMoneyBar(true);
}

void SaleFactoryView::Process() {
    if (_model == nullptr || !_truckHUDActionGauge) return;
    const SaleState state = _model->state();
    if (state != SaleState::Sale && state != SaleState::Return) return;
    // A trip with no length shows a full gauge instead of dividing by zero. With a tick of 3 and a
    // term of 12 the fill is 0.25.
    const float fill = _model->truckSaleTerm() > 0.0f ? _model->truckSaleTick() / _model->truckSaleTerm() : 1.0f;
    _truckHUDActionGauge->UpdateGauge(fill, isAuto_);
}

void SaleFactoryView::OnTransition(SaleState state) {
    switch (state) {
        case SaleState::Idle: ReleaseHud(_truckHUDActionGauge); break;
        case SaleState::WaitLoad: ToggleTrcukArrowBar(true); break;
        case SaleState::LoadUp: ToggleTrcukArrowBar(false); break;
        case SaleState::Sale: ToggleTruckActionGauge(true); break;
        case SaleState::Return:
            // The gauge only starts fading here and its handle is kept, so Process goes on
            // updating it until Idle releases it.
            if (_truckHUDActionGauge) _truckHUDActionGauge->FadeOut(1.0f);
            break;
        default: throw std::out_of_range("state");
    }
}

void SaleFactoryView::ToggleTrcukArrowBar(bool isOn) {
    (void)ToggleHud(_hudTouchArrow, isOn, _truckArrowHolder.get(),
                    [this] { return SpawnHud(ISaleHud::HUD_TOUCH_ARROW, factoryModel()); });
}

void SaleFactoryView::ToggleTruckActionGauge(bool isOn) {
    (void)ToggleHud(_truckHUDActionGauge, isOn, _truckActionGaugeHolder.get(),
                    [this] { return SpawnHud(ISaleHud::HUD_ACTION_GAGE, factoryModel()); });
}

void SaleFactoryView::TogglePackerMoneyBar(bool isOn) {
    // The counter is refreshed as soon as it is put up, so it doesn't wait for the next product to
    // show the packer's amount.
    if (ToggleHud(_money, isOn, _packerMoneyHolder.get(),
                  [this] { return SpawnHud(ISaleHud::HUD_PACKER_MONEY, factoryModel()); })) {
        _money->Refresh();
    }
}

void SaleFactoryView::ProductArrivedPacker(const Tessary::BigNum& value) {
    if (SoundManager* sound = SoundManager::Instance()) {
        (void)sound->PlaySfx(SALE_VIEW_PACKER_MONEY_SFX, position(), false);
    }
    PopValue(value);
    RefreshPacker();
}

void SaleFactoryView::PopValue(const Tessary::BigNum& value) {
    ISaleHud* hud = WorldNeighbours::saleHud();
    if (hud == nullptr || _model == nullptr || _model->tblFac() == nullptr) return;
    hud->PopReward(Tables::WorldInfo::GetMoneyRewardKey(_model->tblFac()->worldType()), value, _packerMoneyHolder.get());
}

void SaleFactoryView::RefreshPacker() {
    if (_money) _money->Refresh();
}

void SaleFactoryView::SetSortingOrder(int index) {
    // The sign is reversed so that a higher floor index gets a lower order: floor 3 draws at -3,
    // behind floor 2 at -2.
    if (sorting()) sorting()->sortingOrder(-index);
}

void SaleFactoryView::OnMoveContainer() {
    if (Conveyorbelt* b = _belt.get()) b->OnMove();
}

void SaleFactoryView::OnStopContainer() {
    if (Conveyorbelt* b = _belt.get()) b->OnStop();
}
