#include "world/Junk.h"

#include <stdexcept>

#include "Tessary/Easing/Easing.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "core/Rands.h"
#include "platform/engine/Time.h"
#include "rules/CondiManager.h"
#include "tables/TableJunkData.h"
#include "world/DismantleFactory.h"
#include "world/JunkModel.h"
#include "world/JunkView.h"
#include "world/UnitManager.h"

namespace {

DismantleFactory* Dismantle() {
    UnitManager* registry = UnitManager::In();
    return registry != nullptr ? registry->dismantleFactory.get() : nullptr;
}

}  // namespace

JunkModel* Junk::Model() const { return dynamic_cast<JunkModel*>(unitModel()); }
JunkView* Junk::View() const { return dynamic_cast<JunkView*>(unitView()); }

void Junk::OnEnter(std::unique_ptr<UnitModel> model) { Unit::OnEnter(std::move(model)); }

void Junk::Activate(const platform::Vector3& pos) {
    Unit::Activate(pos);
    state = State::None;
    startPos = pos;
}

void Junk::Drop(const platform::Vector3& landing) {
    landingPos = landing;
    state = State::DropStart;
}

void Junk::Process() {
    Unit::Process();
    switch (state) {
        case State::DropStart:
            state = State::Dropping;
            dropTick = 0.0f;
            if (DismantleFactory* dismantle = Dismantle()) dismantle->OnJunkDropStart(dropDuration);
            break;
        case State::Dropping:
            dropTick += platform::Time::deltaTime();
            // A template without a positive fall time lands at once.
            if (dropDuration <= 0.0f || dropTick >= dropDuration) {
                Land();
            } else {
                position(Move(Tessary::EaseType::Linear, startPos, landingPos, dropTick, dropDuration));
            }
            break;
        default:
            break;
    }
}

void Junk::Land() {
    position(landingPos);
    if (JunkView* view = View()) view->OnDropLand();
    state = State::HitReady;
    if (JunkModel* model = Model()) {
        if (DismantleFactory* dismantle = Dismantle()) dismantle->OnJunkLand(model->Hp(), model->MaxHp());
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
    if (state != State::HitReady || model == nullptr || !model->IsAlive()) return;
    Tessary::BigNum shown = damage;
    shown.Truncate();
    const bool isDie = model->OnHit(damage);
    if (JunkView* view = View()) view->OnHit(isDie, hitPoint, shown, type);
    if (!isDie) return;

    const WorldType worldType = model->worldType;
    if (const auto* row = model->tblData(); row != nullptr && !row->scrapDropList().empty()) {
        std::vector<std::string> keys;
        const auto& list = row->scrapDropList();
        for (int i = 0; i < row->scrapDropPerDeath(); ++i) {
            keys.push_back(list[static_cast<size_t>(Rands::RangeEx(0, static_cast<int>(list.size())))]);
        }
        if (DismantleFactory* dismantle = Dismantle(); dismantle != nullptr && !keys.empty()) dismantle->SpawnScrap(keys);
    }
    OnExit();
    // Delivered at once: the next junk exists and the junk index has moved on before the conditions are raised.
    Tessary::EventStateManager::Send(EventName::World::DestoryJunk);
    if (CondiManager* condi = CondiManager::In()) condi->OnDestoryJunk(worldType);
}

void Junk::OnExit() {
    state = State::None;
    Unit::OnExit();
}
