/*
 * Runs the dismantling mini-game: a pile stands, touches damage it, and its destruction throws out
 * chips and golden nuts. MiniDismantle owns the run's model and answers the outside calls, while
 * MiniDismantleView spawns the piles, keeps the hit-point bar and passes touches on. Both work on
 * the same model, which the view holds by plain pointer. OnEnter must come first, since it fills
 * the model, hands it to the view and brings up the first pile.
 */
#include "modes/MiniDismantle.h"

#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "flow/SpriteByName.h"
#include "modes/MiniGameHolder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "rules/Logic_Minigame.h"
#include "tables/Junk.h"
#include "tables/TableWorldData.h"
#include "tables/World.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"
#include "world/ActorTemplates.h"
#include "world/IHUDJunkHpBar.h"
#include "world/IUnitHud.h"
#include "world/MiniScrap.h"
#include "world/SequnceRewardObject.h"
#include "world/UnitModel.h"
#include "world/UnitNeighbours.h"

namespace {

// Null when there is no holder or when its field is empty, so callers need a fallback for the
// position.
platform::Transform* Anchor(platform::WeakRef<platform::Transform> MiniGameHolder::*field) {
    MiniGameHolder* holder = MiniGameHolder::In();
    return holder != nullptr ? (holder->*field).get() : nullptr;
}

}  // namespace

Tessary::BigNum MiniDismantleModel::GetTouchDMG() {
    const UserData::UserDataCore* core = User::data();
    // Without loaded user data the damage is worked out for level 1.
    const int profitLv = core != nullptr && core->userInfo() ? core->userInfo()->profitLv : 1;
    return Logic_Minigame::GetMinigameDamage(profitLv);
}

MiniDismantleView* MiniDismantle::View() const { return view_.get(); }
void MiniDismantle::View(MiniDismantleView* view) { view_ = platform::WeakRef<MiniDismantleView>(view); }

// The model is replaced whole, so the count of destroyed piles restarts at 0. World key and damage
// are set before the view enters, because the view spawns the first pile at once. The damage is
// taken here, so a profit level gained mid-run does not change it until the next entry.
void MiniDismantle::OnEnter(const std::string& worldKey) {
    ActorTemplates::EnsureInPool({MiniJunk::TEMPLATE, MiniScrap::TEMPLATE, SequnceRewardObject::TEMPLATE});
    model_ = MiniDismantleModel{};
    model_.worldKey = worldKey;
    model_.touchDmg = MiniDismantleModel::GetTouchDMG();
    if (!view_) view_ = platform::WeakRef<MiniDismantleView>(gameObject()->GetComponentInChildren<MiniDismantleView>(true));
    if (MiniDismantleView* view = view_.get()) view->OnEnter(model_);
}

void MiniDismantle::RefreshJunkHpBar(const Tessary::BigNum& current, const Tessary::BigNum& max) {
    if (MiniDismantleView* view = view_.get()) view->RefreshJunkHpBar(current, max);
}

void MiniDismantle::SpawnScrap(const std::vector<std::string>& scrapKeys) {
    platform::Transform* parent = Anchor(&MiniGameHolder::scrapHolder);
    platform::Transform* junkAt = Anchor(&MiniGameHolder::junkHolder);
    const platform::Vector3 from = junkAt != nullptr ? junkAt->position() : transform()->position();
    for (const std::string& key : scrapKeys) {
        auto* chip = PoolManager::Spawn<MiniScrap>(MiniScrap::TEMPLATE, PoolName::Actor, parent);
        // A failed spawn ends the whole burst; chips already thrown stay.
        if (chip == nullptr) return;
        chip->OnEnter(std::make_unique<UnitModel>(chip, key, model_.worldKey));
        chip->Activate(from);
    }
}

// Does not bring the next pile; that takes a separate SpawnJunk. The count must rise first, as the
// new pile is given it: the first pile gets 0, the one after two destructions gets 2.
void MiniDismantle::OnDestroyJunk(const std::vector<std::string>& scrapKeys) {
    SpawnScrap(scrapKeys);
    model_.destructionJunkCount += 1;
}

void MiniDismantle::GenerateGoldenNut(int count) {
    if (count <= 0) return;
    platform::Transform* parent = Anchor(&MiniGameHolder::scrapHolder);
    platform::Transform* junkAt = Anchor(&MiniGameHolder::junkHolder);
    const platform::Vector3 from = junkAt != nullptr ? junkAt->position() : transform()->position();
    for (int i = 0; i < count; ++i) {
        auto* nut = PoolManager::Spawn<SequnceRewardObject>(SequnceRewardObject::TEMPLATE, PoolName::Actor, parent);
        if (nut == nullptr) return;
        nut->OnEnter(std::make_unique<UnitModel>(nut, std::string(), model_.worldKey));
        nut->SetSeqType(SeqType::GoldenNut);
        nut->Activate(from);
    }
}

void MiniDismantle::SpawnJunk() {
    if (MiniDismantleView* view = view_.get()) view->GenerateJunk();
}

// The pile is told while the bar is still up, then the view takes the bar down.
void MiniDismantle::TimeOut() {
    if (MiniJunk* junk = model_.junk.get()) junk->OnTimeOut();
    if (MiniDismantleView* view = view_.get()) view->TimeOut();
}

void MiniDismantleView::OnEnter(MiniDismantleModel& value) {
    model = &value;
    // The holder is pointed at this view's anchor before the first pile, because piles, chips and
    // nuts look up their position through it.
    if (MiniGameHolder* holder = MiniGameHolder::In(); holder != nullptr && junkHolder) holder->junkHolder = junkHolder;
    // A bar left from an earlier run is dismissed before a new one is requested. The new one must
    // exist before GenerateJunk, since a refresh without a bar is dropped.
    if (hudJunkHpBar) hudJunkHpBar->OnExit();
    hudJunkHpBar.reset();
    if (IUnitHud* hud = UnitNeighbours::hud()) hudJunkHpBar = hud->SpawnJunkHpBar();
    if (hudJunkHpBar) hudJunkHpBar->Follow(hpBarHolder.get());
    const Tessary::Table::TableWorldData* row = Tables::World::Get(model->worldKey);
    // With no table row, no sprite name or a failed load, the present background stays.
    if (bg && row != nullptr && !row->bgMiniGame().empty()) {
        if (const platform::Sprite* sprite = LoadSpriteByName(row->bgMiniGame())) {
            bg->sprite(sprite);
        }
    }
    GenerateJunk();
}

// A full pile shows the bar and fills it directly; other values animate towards the ratio, so 30
// of 120 moves it to 0.25. Zero or less is tested first and has its own animation arguments.
void MiniDismantleView::RefreshJunkHpBar(const Tessary::BigNum& cur, const Tessary::BigNum& max) {
    if (!hudJunkHpBar) return;
    const float ratio = static_cast<float>(cur / max);
    if (cur <= Tessary::BigNum(0)) {
        hudJunkHpBar->AnimateBar(ratio, 0.5f, 0.2f);
    } else if (ratio >= 1.0f) {
        hudJunkHpBar->Toggle(true);
        hudJunkHpBar->FillBar(cur, max);
    } else {
        hudJunkHpBar->AnimateBar(ratio, 1.0f, -1.0f);
    }
}

// The anchor falls back from the holder to the view's own, then to the view itself. The pile is
// placed and entered before its bar is refreshed, and the model refers to it only at the end; if
// the spawn fails, the earlier reference remains.
void MiniDismantleView::GenerateJunk() {
    if (model == nullptr) return;
    platform::Transform* parent = Anchor(&MiniGameHolder::junkHolder);
    if (parent == nullptr) parent = junkHolder ? junkHolder.get() : transform();
    auto* junk = PoolManager::Spawn<MiniJunk>(MiniJunk::TEMPLATE, PoolName::Actor, parent);
    if (junk == nullptr) return;
    junk->transform()->position(parent->position());
    const std::string key = Tables::World::PickJunkMiniGame(model->worldKey);
    junk->OnEnter(MiniJunkModel(key, Tables::Junk::GetSpineKey(key), model->destructionJunkCount));
    junk->OnRefreshJunkHpBar();
    model->junk = platform::WeakRef<MiniJunk>(junk);
}

void MiniDismantleView::TimeOut() {
    if (hudJunkHpBar) hudJunkHpBar->OnExit();
    hudJunkHpBar.reset();
}

void MiniDismantleView::OnTouchEnter(const platform::Vector3& hitPoint) {
    MiniJunk* junk = model != nullptr ? model->junk.get() : nullptr;
    // A touch that lands while the pile is not ready is dropped, not queued.
    if (junk == nullptr || !junk->IsHitReady()) return;
    junk->OnDamaged(model->touchDmg, hitPoint, nullptr, 0.0f);
}

// Covers a view destroyed without a time-out; after TimeOut the bar is already null and nothing is
// left to do.
void MiniDismantleView::OnDestroy() {
    if (hudJunkHpBar) hudJunkHpBar->OnExit();
    hudJunkHpBar.reset();
}

bool MiniViewClicker::OnTouchEnter(const platform::Vector3& hitPoint) {
    // The press reports true even when the view is gone.
    if (MiniDismantleView* view = View.get()) view->OnTouchEnter(hitPoint);
    return true;
}
