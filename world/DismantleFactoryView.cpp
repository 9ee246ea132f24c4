/*
 * Shows the junk's fall and damage on the floor. OnEnter takes a bar from the HUD and hides it, a
 * fall grows the shadow, RefreshJunkHpBar shows and moves the bar, and DestoryJunk clears the
 * shadow for the next fall. One shadow tween is kept and restarted from fall to fall. Taps go on
 * to the callback the factory sets.
 */
#include "world/DismantleFactoryView.h"

#include "flow/SpriteByName.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "world/DismantleFactoryModel.h"
#include "world/IHUDJunkHpBar.h"
#include "world/IUnitHud.h"
#include "world/IWorldHud.h"
#include "world/IHUDSlot.h"
#include "world/MovieConfig.h"
#include "world/UnitNeighbours.h"
#include "world/WorldNeighbours.h"

namespace {

const platform::Vector3 ZERO(0, 0, 0);

template <class T>
T* At(const std::vector<platform::WeakRef<T>>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace

DismantleFactoryModel* DismantleFactoryView::Model() const {
    return dynamic_cast<DismantleFactoryModel*>(factoryModel());
}

void DismantleFactoryView::OnCreate() {
    FactoryView::OnCreate();
    BuildShadowTween();
}

void DismantleFactoryView::BuildShadowTween() {
    if (!_trfJunkShadow || _junkShadowTween.IsActive()) return;
    // Reused for every fall: kept after completion and retargeted each time.
    _junkShadowTween = platform::TweenShortcuts::Scale(_trfJunkShadow.get(), platform::Vector3(1, 1, 1), 1.0f);
    _junkShadowTween.SetAutoKill(false);
    // Held until a fall starts; left running, the shadow would grow with no junk above it.
    _junkShadowTween.Pause();
}

void DismantleFactoryView::OnDestroy() {
    if (_junkShadowTween.IsActive()) _junkShadowTween.Kill();
    FactoryView::OnDestroy();
}

void DismantleFactoryView::OnEnter(UnitModel* model) {
    FactoryView::OnEnter(model);
    // Floor 0 sorts at 0 and floor 3 at -3, so a higher floor index draws behind a lower one.
    if (sorting() && factoryModel() != nullptr) sorting()->sortingOrder(-factoryModel()->GetFloorIndex());
    // A bar still held from an earlier entry is reused; either way it stays hidden until a refresh
    // at full health.
    if (IUnitHud* hud = UnitNeighbours::hud(); hud != nullptr && !_hudJunkHpBar) _hudJunkHpBar = hud->SpawnJunkHpBar();
    if (_hudJunkHpBar) {
        _hudJunkHpBar->Follow(_hpBarHolder.get());
        _hudJunkHpBar->Toggle(false);
    }
}

void DismantleFactoryView::OnExit() {
    if (_hudJunkHpBar) _hudJunkHpBar->OnExit();
    _hudJunkHpBar.reset();
    FactoryView::OnExit();
}

void DismantleFactoryView::Activate() {
    FactoryView::Activate();
    if (_trfJunkShadow) _trfJunkShadow->localScale(ZERO);
}

void DismantleFactoryView::OnChangeBg() {
    if (!MovieConfig::IsOn()) {
        FactoryView::OnChangeBg();
        return;
    }
    const std::string& name = MovieConfig::Instance()->dismantleBG;
    // With no name, or a name without a sprite, the background stays as it is.
    if (name.empty() || !factoryBg()) return;
    if (const platform::Sprite* sprite = LoadSpriteByName(name)) {
        factoryBg()->sprite(sprite);
    }
}

void DismantleFactoryView::GenerateManagerSlots() {
    IWorldHud* hud = WorldNeighbours::hud();
    if (hud == nullptr || factoryModel() == nullptr) return;
    for (int slot = 0; slot < factoryModel()->maxManagerSlotCount(); ++slot) {
        // The facing test below compares x positions: a junk at 2 and a slot at -1 give 3, so the
        // slot flips, while a slot at 4 gives -2 and stays.
        platform::Transform* holder = At(managerSlotHolders(), slot);
        auto hudSlot = hud->GenerateManagerSlot(holder, factoryModel()->key(), slot, *factoryModel());
        if (!hudSlot) continue;
        // Slots left of the junk face it.
        if (holder != nullptr && _junkHolder && _junkHolder->position().x - holder->position().x > 0) hudSlot->Flip();
        AddManagerSlot(std::move(hudSlot));
    }
}

void DismantleFactoryView::OnJunkDropStart(float dropDuration) {
    BuildShadowTween();
    if (!_junkShadowTween.IsActive()) return;
    // Activate and DestoryJunk leave the scale at zero, so the shadow grows from nothing to 1.5 in
    // the time of the fall.
    _junkShadowTween.ChangeEndValue(platform::Vector3(1.5f, 1.5f, 1.5f), dropDuration, true);
    _junkShadowTween.Restart();
}

void DismantleFactoryView::RefreshJunkHpBar(const Tessary::BigNum& cur, const Tessary::BigNum& max) {
    if (!_hudJunkHpBar) return;
    // Health of 120 out of 120 shows and fills the bar, 30 out of 120 animates it to 0.25, and 0
    // animates it to 0 through the first branch.
    const float ratio = static_cast<float>(cur / max);
    if (cur <= Tessary::BigNum(0)) {
        _hudJunkHpBar->AnimateBar(ratio, 0.5f, 0.2f);
    } else if (ratio >= 1.0f) {
        _hudJunkHpBar->Toggle(true);
        _hudJunkHpBar->FillBar(cur, max);
    } else {
        _hudJunkHpBar->AnimateBar(ratio, 1.0f, -1.0f);
    }
}

void DismantleFactoryView::OnTouchEnter(const platform::Vector3& hitPoint) {
    if (_onTouched) _onTouched(hitPoint);
}

void DismantleFactoryView::DestoryJunk() {
    if (_trfJunkShadow) _trfJunkShadow->localScale(ZERO);
}
