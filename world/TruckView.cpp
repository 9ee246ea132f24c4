/*
 * Turns the truck's state changes and load events into what is seen and heard: animation, exhaust,
 * box and money attachments, the money bar and the departure sound. OnEnter binds the model, which
 * Activate then needs for the slot count and for the key of the bar it spawns; OnExit releases the
 * bar. Without a model the slot count is 0, so the clearing loops touch nothing.
 */
#include "world/TruckView.h"

#include <stdexcept>

#include <fmt/format.h>

#include "flow/SoundManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "world/SpineRenderer.h"
#include "world/FxBurning.h"
#include "world/HudHandles.h"
#include "world/ISaleHud.h"
#include "world/ISaleHudElement.h"
#include "world/Unit.h"
#include "world/TruckModel.h"
#include "world/WorldNeighbours.h"

void TruckView::OnEnter(UnitModel* model) {
    UnitSpineView::OnEnter(model);
    _model = dynamic_cast<TruckModel*>(model);
}

void TruckView::OnExit() {
    // Dropped before the rest, so a later tap on this object runs no callback.
    _onTouched = nullptr;
    ReleaseHud(_hudTruckMoneyBar);
    UnitSpineView::OnExit();
}

void TruckView::Activate() {
    const int count = _model != nullptr ? _model->MAX_LOAD_COUNT : 0;
    ToggleAttatchMent(BOX, count, false);
    ToggleAttatchMent(MONEY, count, false);
    // Spawned only while none is held, so a repeated Activate reuses the bar.
    if (!_hudTruckMoneyBar) {
        ISaleHud* hud = WorldNeighbours::saleHud();
        if (hud != nullptr && _model != nullptr) {
            _hudTruckMoneyBar = hud->Spawn(ISaleHud::HUD_TRUCK_MONEY_BAR, _model->key());
        }
    }
    if (_hudTruckMoneyBar) {
        _hudTruckMoneyBar->Activate(_truckMoneyHUDHolder.get());
        _hudTruckMoneyBar->UpdateBar(0, 1, 0.0f);
        _hudTruckMoneyBar->Toggle(false);
    }
}

void TruckView::OnTouchEnter(const platform::Vector3& hitPoint) {
    (void)hitPoint;
    if (_onTouched) _onTouched();
}

void TruckView::OnTransition(TruckState state) {
    platform::ParticleSystem* smoke = _fxSmoke.get();
    switch (state) {
        case TruckState::Idle:
        case TruckState::Load:
            if (smoke != nullptr) {
                smoke->Stop();
                smoke->Clear();
            }
            PlayAnim(AnimKind::move, true);
            break;
        case TruckState::WaitLoad:
            if (smoke != nullptr) {
                smoke->Stop();
                smoke->Clear();
            }
            PlayAnim(AnimKind::idle, true);
            break;
        case TruckState::Sale:
            if (smoke != nullptr) smoke->Play();
            PlayAnim(AnimKind::move, true);
            if (SoundManager* sound = SoundManager::Instance()) {
                (void)sound->PlaySfx("Sound_Sfx_Sale_DepartTruck", position(), false);
            }
            break;
        // A value outside the four states is refused rather than shown as some default look.
        default: throw std::out_of_range("state");
    }
}

void TruckView::OnLoadStart() { RefreshMoneyBar(0, 1, 0.0f); }

void TruckView::OnStartReturn() {
    const int count = _model != nullptr ? _model->MAX_LOAD_COUNT : 0;
    ToggleAttatchMent(BOX, count, false);
    ToggleAttatchMent(MONEY, count, false);
}

void TruckView::ReturnFromSale() {
    ToggleTrcukMoneyBar(false);
    // Only the money goes here; the boxes were cleared by OnStartReturn.
    ToggleAttatchMent(MONEY, _model != nullptr ? _model->MAX_LOAD_COUNT : 0, false);
}

void TruckView::OnBoxLoaded(int index) {
    // Package indices count from 0 and slots from 1, so index 0 fills Box_01.
    if (SpineRenderer* renderer = render()) renderer->ChangeAttatchment(SlotName(BOX, index + 1), BOX);
}

platform::Transform* TruckView::GetBoxTransform(int index) const {
    if (index < 0 || index >= static_cast<int>(_boxTrs.size())) return nullptr;
    return _boxTrs[static_cast<size_t>(index)].get();
}

void TruckView::RefreshMoneyBar(const Tessary::BigNum& cur, const Tessary::BigNum& max, float duration) {
    // The bar may be hidden since Activate or the last return, so each refresh turns it on before
    // filling it.
    ToggleTrcukMoneyBar(true);
    if (_hudTruckMoneyBar) _hudTruckMoneyBar->UpdateBar(cur, max, duration);
}

void TruckView::ToggleTrcukMoneyBar(bool isOn) {
    if (_hudTruckMoneyBar) _hudTruckMoneyBar->Toggle(isOn);
}

void TruckView::ToggleAttatchMent(const std::string& name, int count, bool isOn) {
    SpineRenderer* renderer = render();
    if (renderer == nullptr) return;
    // The count is inclusive: 3 touches Box_01, Box_02 and Box_03, and 0 touches none.
    for (int n = 1; n <= count; ++n) renderer->ChangeAttatchment(SlotName(name, n), isOn ? name : std::string());
}

void TruckView::ToggleBurning(bool isOn) {
    if (FxBurning* flame = _fxBurning.get()) flame->Toggle(isOn);
}

// Pads to at least two digits: 3 gives Box_03, 12 gives Box_12, 100 gives Box_100.
std::string TruckView::SlotName(const std::string& name, int number) { return fmt::format("{0}_{1:02}", name, number); }
