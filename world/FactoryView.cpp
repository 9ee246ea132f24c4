/*
 * Drives a factory's presentation from two sources: the model handed over in OnEnter and the
 * user's saved record, which is looked up again at each refresh. OnEnter binds the model and
 * empties the slot lists, Activate then spawns the HUDs and sets which slots show, and OnExit
 * takes them down. Activate needs OnEnter first, since without a model no HUD is spawned. Later
 * changes arrive as small calls that rerun a refresh instead of tracking differences.
 */
#include "world/FactoryView.h"

#include <string>

#include "flow/SoundManager.h"
#include "flow/SpriteByName.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "tables/TableFactoryData.h"
#include "userdata/Factory.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/FactoryModel.h"
#include "world/HudHandles.h"
#include "world/IHUDFactoryInfo.h"
#include "world/IHUDSlot.h"
#include "world/IWorldHud.h"
#include "world/IWorldUnlocks.h"
#include "world/WorldNeighbours.h"

namespace {

// Null when the model, the user data or its factory info is absent, so callers must test the
// result before reading it.
std::shared_ptr<UserData::Factory> FactoryViewRecord(const FactoryModel* model) {
    UserData::UserDataCore* core = User::data();
    if (model == nullptr || core == nullptr || !core->facInfo()) return nullptr;
    return core->facInfo()->Get(model->key());
}

// The slot counts come from the model and the holders from the template, so an index past the list
// yields null instead of reading out of bounds.
platform::Transform* FactoryViewAt(const std::vector<platform::WeakRef<platform::Transform>>& holders, int index) {
    return index >= 0 && static_cast<size_t>(index) < holders.size() ? holders[static_cast<size_t>(index)].get()
                                                                      : nullptr;
}

}  // namespace

void FactoryView::OnEnter(UnitModel* model) {
    UnitView::OnEnter(model);
    _factoryModel = dynamic_cast<FactoryModel*>(model);
    OnChangeBg();
    _staffPlusSlots.clear();
    _managerSlots.clear();
}

// Slots are generated before the refreshes, which only toggle what is already in the lists.
void FactoryView::Activate() {
    ToggleFactoryInfo(true);
    GenerateStaffPlusSlots();
    GenerateManagerSlots();
    RefreshStaffSlots();
    RefreshManagerSlots();
}

void FactoryView::OnExit() {
    // The lists keep their handles after this; the next OnEnter empties them.
    ClearSlots();
    ToggleFactoryInfo(false);
    if (sorting()) sorting()->sortingOrder(0);
}

void FactoryView::OnChangeBg() {
    const Tessary::Table::TableFactoryData* row = _factoryModel != nullptr ? _factoryModel->tblFac() : nullptr;
    if (row == nullptr || row->bgSpriteName().empty() || !_factoryBg) return;
    // A sprite that cannot be loaded leaves the current background in place.
    if (const platform::Sprite* sprite = LoadSpriteByName(row->bgSpriteName())) {
        _factoryBg->sprite(sprite);
    }
}

void FactoryView::ToggleFactoryInfo(bool isOn) {
    IWorldHud* hud = WorldNeighbours::hud();
    if (isOn) {
        // Spawns only when no info HUD is held, so switching on twice reuses the first one and
        // just activates and refreshes it again.
        if (!_facInfo && hud != nullptr && _factoryModel != nullptr) _facInfo = hud->SpawnFactoryInfo(*_factoryModel);
        if (_facInfo) {
            _facInfo->Activate(_infoHudHolder.get());
            _facInfo->Refresh();
        }
    } else {
        ReleaseHud(_facInfo);
    }
}

void FactoryView::RefreshInfo() {
    if (_facInfo) _facInfo->Refresh();
}

void FactoryView::GenerateStaffPlusSlots() {
    IWorldHud* hud = WorldNeighbours::hud();
    if (hud == nullptr || _factoryModel == nullptr) return;
    for (int slot = 0; slot < _factoryModel->maxStaffSlotCount(); ++slot) {
        auto hudSlot = hud->GenerateFactorySlot(FactoryViewAt(_staffPlusHudHolders, slot), _factoryModel->key(), slot,
                                                IWorldHud::SLOT_STAFF);
        if (hudSlot) _staffPlusSlots.push_back(std::move(hudSlot));
    }
}

void FactoryView::GenerateManagerSlots() {
    IWorldHud* hud = WorldNeighbours::hud();
    if (hud == nullptr || _factoryModel == nullptr) return;
    for (int slot = 0; slot < _factoryModel->maxManagerSlotCount(); ++slot) {
        auto hudSlot = hud->GenerateManagerSlot(FactoryViewAt(_managerSlotHolders, slot), _factoryModel->key(), slot,
                                                *_factoryModel);
        if (hudSlot) _managerSlots.push_back(std::move(hudSlot));
    }
}

void FactoryView::ClearSlots() {
    for (const auto& slot : _staffPlusSlots) slot->OnExit();
    for (const auto& slot : _managerSlots) slot->OnExit();
}

void FactoryView::RefreshStaffSlots() {
    const auto record = FactoryViewRecord(_factoryModel.get());
    // Slots count from 0, so the number bought is also the index of the next one to buy: with 2
    // bought, slots 0 and 1 hide and slot 2 shows. Without a record slot 0 shows; once the number
    // reaches the list's size, none does.
    const int bought = record ? record->staffSlotCount : 0;
    for (size_t i = 0; i < _staffPlusSlots.size(); ++i) _staffPlusSlots[i]->Toggle(static_cast<int>(i) == bought);
}

void FactoryView::RefreshManagerSlots() {
    const auto record = FactoryViewRecord(_factoryModel.get());
    const IWorldUnlocks* unlocks = WorldNeighbours::unlocks();
    // The record test is part of this flag, which is what lets the loop dereference the record
    // when the flag is true.
    const bool open = unlocks != nullptr && unlocks->IsUnlock(UnlockType::ManagerSlot) && record && record->isActivate;
    for (size_t i = 0; i < _managerSlots.size(); ++i) {
        const bool shown = open && record->IsManagerSlotEmpty(static_cast<int32_t>(i));
        _managerSlots[i]->Toggle(shown);
        if (shown) _managerSlots[i]->OnRefresh();
    }
}

void FactoryView::OnRemoveManager(const std::string& managerKey) {
    (void)managerKey;
    // The key is not needed because every slot is judged afresh from the record. The record must
    // therefore already show the seat as empty when this is called.
    RefreshManagerSlots();
}

void FactoryView::FlipX(bool isEven) {
    const int index = _factoryModel != nullptr ? _factoryModel->facIndex() : 0;
    // Example: index 3 with isEven false is a match and gives x scale -1; index 2 with isEven
    // false gives 1. Without a model the index counts as 0, which is even.
    const bool even = index % 2 == 0;
    localScale(platform::Vector3(even == isEven ? -1.0f : 1.0f, 1.0f, 1.0f));
}

void FactoryView::LvUp() {
    PlaySfx(SOUND_LVUP);
    RefreshInfo();
}

void FactoryView::OnFactoryEvLvUp() {
    if (IWorldHud* hud = WorldNeighbours::hud(); hud != nullptr && _factoryModel != nullptr) {
        hud->SpawnFactoryEvLvUp(*_factoryModel, _factoryEvLvUpHolder.get());
    }
    // Plays even when no HUD or model is there to show the effect.
    PlaySfx(SOUND_EVOLUTION);
}

// Overrides the choice made per slot; it lasts until the next staff or manager slot refresh
// decides again.
void FactoryView::ToggleAllSlots(bool isOn) {
    for (const auto& slot : _managerSlots) slot->Toggle(isOn);
    for (const auto& slot : _staffPlusSlots) slot->Toggle(isOn);
}

void FactoryView::PlaySfx(const char* key) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(key);
}
