/*
 * Passes each hit to the model, which lowers the hit points and answers what dropped, then turns
 * that answer into messages, the hammer total and the view's reaction. OnEnter fills the model
 * before the first message or the view reads it, and raises the inWorld_ flag that gates hits and
 * the return to the pool. The hit that empties the junk ends in OnExit and a last message carrying
 * the destroyed level.
 */
#include "world/GoldRushJunk.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "Tessary/Event/EventStateManager.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "flow/RuntimeDataManager.h"

using Tessary::BigNum;

void GoldRushJunk::OnEnter(const std::string& key, const std::string& spineKey, int junkIdx, const BigNum& hp) {
    model_.Renew(key, spineKey, junkIdx);
    model_.OnEnter(hp);
    inWorld_ = true;
    SendHp();
    if (!view_) view_ = platform::WeakRef<GoldRushJunkView>(gameObject()->GetComponentInChildren<GoldRushJunkView>(true));
    if (GoldRushJunkView* view = view_.get()) view->OnEnter(model_, lifetime());
}

void GoldRushJunk::OnExit() {
    model_.OnExit();
    // A second return finds the junk out of the world already; the pool ignores it too.
    if (!inWorld_) return;
    // Cleared before Despawn, so a call back into OnExit or OnDamaged from there would stop at the
    // flag.
    inWorld_ = false;
    PoolManager::Despawn(PoolName::Actor, this);
}

bool GoldRushJunk::IsHitReady() const {
    const RuntimeDataManager* runtime = RuntimeDataManager::In();
    return runtime != nullptr && runtime->startGoldRush;
}

void GoldRushJunk::OnDamaged(Unit* attacker, const BigNum& damage, const platform::Vector3& hitPoint, DamageType type,
                             float value) {
    (void)attacker;
    (void)value;
    // Tested before inWorld_, so an unsupported type throws even when the junk lies in its pool.
    if (type != DamageType::Normal && type != DamageType::Critical && type != DamageType::Click) {
        throw std::out_of_range("type: " + std::to_string(static_cast<int>(type)));
    }
    // A late hit on a junk that lies in its pool must not act on it.
    if (!inWorld_) return;
    const GoldRushJunkModel::HitResult hit = model_.OnHit(damage);
    if (hit.scrapDropped) Tessary::GameStateManager::Send(" OnRushScrapSpawn", scrapParam_.Fill(hit.scraps));
    if (hit.hammerDropped) {
        Tessary::GameStateManager::Send("OnDropGoldHammer", hammerParam_.Fill(hit.hammers));
        if (RuntimeDataManager* runtime = RuntimeDataManager::In()) runtime->goldRushHammer += hit.hammers;
    }
    SendHp();
    if (GoldRushJunkView* view = view_.get()) view->OnHit(hit.isDie, hitPoint, damage, type);
    if (!hit.isDie) return;
    // Scraps and index are taken while the model still holds this level. The send comes last, so
    // nothing here reads the model after a listener may have renewed it.
    std::vector<std::string> scraps = model_.GenerateScrapsWhenDie();
    const int junkIdx = model_.junkIdx();
    OnExit();
    // One tuple for both buses; neither changes it.
    Tessary::EventStateManager::Send("DestoryRushJunk", destroyParam_.Fill(std::move(scraps), junkIdx));
}

void GoldRushJunk::SendHp() const {
    Tessary::UIStateManager::Send("OnRefreshRushJunkHp", hpParam_.Fill(model_.curHp(), model_.maxHp(), model_.junkIdx()));
}
