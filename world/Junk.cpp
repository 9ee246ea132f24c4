/*
 * Runs a junk through its life as a small state machine: Drop arms the fall, Process moves it
 * frame by frame, Land opens it to hits, and OnDamaged takes them until the model reports death.
 * The model works out hit points and scraps; the floor and the view are told the outcome and may
 * be absent. Activate has to come before Drop, since it records where the fall starts and resets
 * the state.
 */
#include "world/Junk.h"

#include <stdexcept>

#include "Tessary/Easing/Easing.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "platform/engine/Time.h"
#include "rules/CondiManager.h"
#include "world/IJunkFloor.h"
#include "world/JunkModel.h"
#include "world/JunkView.h"

JunkModel* Junk::Model() const { return dynamic_cast<JunkModel*>(unitModel()); }
JunkView* Junk::View() const { return dynamic_cast<JunkView*>(unitView()); }

void Junk::dismantle(IJunkFloor* floor) { dismantle_ = floor; }

void Junk::OnEnter(std::unique_ptr<UnitModel> model) { Unit::OnEnter(std::move(model)); }

void Junk::Activate(const platform::Vector3& pos) {
    Unit::Activate(pos);
    state_ = State::None;
    startPos = pos;
}

void Junk::Drop(const platform::Vector3& landing) {
    landingPos = landing;
    state_ = State::DropStart;
}

void Junk::Process() {
    Unit::Process();
    switch (state_) {
        case State::DropStart:
            state_ = State::Dropping;
            dropTick = 0.0f;
            if (IJunkFloor* floor = dismantle()) floor->OnJunkDropStart(dropDuration_);
            break;
        case State::Dropping:
            dropTick += platform::Time::deltaTime();
            // A template without a positive fall time lands at once.
            if (dropDuration_ <= 0.0f || dropTick >= dropDuration_) {
                Land();
            } else {
                // A fall from y 18 to y 0 over 0.3 s stands at 18 × (1 − 0.1 / 0.3) = 12 after 0.1
                // s. The branch above keeps a zero duration away from the division in Move.
                position(Move(Tessary::EaseType::Linear, startPos, landingPos, dropTick, dropDuration_));
            }
            break;
        default:
            break;
    }
}

void Junk::Land() {
    // Set outright, because the last frame can overshoot the duration and skips Move.
    position(landingPos);
    if (JunkView* view = View()) view->OnDropLand();
    state_ = State::HitReady;
    if (JunkModel* model = Model()) {
        if (IJunkFloor* floor = dismantle()) floor->OnJunkLand(model->Hp(), model->MaxHp());
    }
}

platform::Vector3 Junk::Move(Tessary::EaseType ease, const platform::Vector3& from, const platform::Vector3& to, float t,
                             float time) const {
    return Tessary::Easing::Ease(ease, from, to, t / time);
}

bool Junk::IsAlive() const {
    const JunkModel* model = Model();
    return model != nullptr && model->IsAlive();
}

void Junk::OnDamaged(Unit* attacker, const Tessary::BigNum& damage, const platform::Vector3& hitPoint, DamageType type,
                     float value) {
    (void)attacker;
    (void)value;
    if (type != DamageType::Normal && type != DamageType::Critical && type != DamageType::Click) {
        throw std::out_of_range("type");
    }
    JunkModel* model = Model();
    // Hits during the fall or after death stop here, so a junk pays out its death scraps only
    // once.
    if (state_ != State::HitReady || model == nullptr || !model->IsAlive()) return;
    // Only the number on display is truncated; the model takes the damage whole.
    Tessary::BigNum shown = damage;
    shown.Truncate();
    const JunkModel::HitResult hit = model->OnHit(damage);
    IJunkFloor* floor = dismantle();
    if (floor != nullptr) {
        if (!hit.scraps.empty()) floor->SpawnScrap(hit.scraps);
        floor->OnRefreshJunkHpBar(model->Hp(), model->MaxHp());
    }
    if (JunkView* view = View()) view->OnHit(hit.isDie, hitPoint, shown, type);
    if (!hit.isDie) return;

    // Read while the junk is still in play, because it is needed after OnExit.
    const WorldType worldType = model->worldType();
    // Drawn after the hit's own drop and its look, as the pieces have always been drawn.
    const std::span<const std::string> deathDrop = model->DropWhenDie();
    // The span does not own its strings, so the scraps are handed over before OnExit ends the
    // junk.
    if (floor = dismantle(); floor != nullptr && !deathDrop.empty()) floor->SpawnScrap(deathDrop);
    OnExit();
    // Delivered at once: the next junk exists and the junk index has moved on before the conditions are raised.
    Tessary::EventStateManager::Send(EventName::World::DestoryJunk);
    if (CondiManager* condi = CondiManager::In()) condi->OnDestoryJunk(worldType);
}

void Junk::OnExit() {
    state_ = State::None;
    Unit::OnExit();
}
