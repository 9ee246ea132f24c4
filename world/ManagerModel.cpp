/*
 * Keeps a manager's state, action clock and stat set. ProcessCycle only reports what is due; the
 * state itself changes when the manager answers with OnEnterState, so the two must go together or
 * the clock stays full. The stat set reads key, level, burning and factory back through StatOwner,
 * and as factory and burner are looked up at each read, their loss turns into plain answers:
 * NoFactoryStats and not burning.
 */
#include "world/ManagerModel.h"

#include <algorithm>
#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/GameStateManager.h"
#include "core/Rands.h"
#include "platform/engine/Time.h"
#include "tables/Managers.h"
#include "tables/TableManagersData.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "rules/Burner.h"
#include "world/FactoryModel.h"
#include "world/FactoryStatOwner.h"
#include "world/IFactoryStatHandler.h"
#include "world/IManagerStatHandler.h"
#include "world/StatManager.h"


namespace {

// Answers for a manager whose factory is gone: no dismantle attack to build on.
class NoFactoryStats : public IFactoryStatHandler {
public:
    Stat* stat() const override { return nullptr; }
    // One instance serves all managers without a factory, so it keeps nothing.
    void stat(std::unique_ptr<Stat>) override {}
    const std::string& key() const override { return _key; }
    int lv() const override { return 0; }
    int evLv() const override { return 0; }
    WorldType worldType() const override { return WorldType::Main; }
    const std::vector<std::string>& managerKeys() const override { return _keys; }
    bool IsAuto() const override { return false; }

private:
    std::string _key;
    std::vector<std::string> _keys;
};

}  // namespace

// The manager's stat set reads back through this owner, so the model's own fields keep their names.
class ManagerModel::StatOwner : public IManagerStatHandler {
public:
    explicit StatOwner(const ManagerModel& model) : _model(model) {}
    Stat* stat() const override { return _stat.get(); }
    void stat(std::unique_ptr<Stat> value) override { _stat = std::move(value); }
    const std::string& key() const override { return _model.key(); }
    int lv() const override { return _model.lv(); }
    bool IsBurning() const override { return _model.IsBurning(); }
    // The factory's own stat owner, read through the weak handle each time.
    IFactoryStatHandler& factory() const override {
        // Shared and made on first use, so that a reference can be returned even with no factory.
        static NoFactoryStats none;
        FactoryModel* model = _model.GetFactory();
        return model != nullptr ? static_cast<IFactoryStatHandler&>(model->statOwner()) : none;
    }

private:
    const ManagerModel& _model;
    std::unique_ptr<Stat> _stat;
};

ManagerModel::ManagerModel(platform::WeakRef<Unit> owner, std::string managerKey, std::string world, std::string spine,
                           FactoryModel* floor)
    : UnitSpineModel(owner, std::move(managerKey), std::move(world), std::move(spine)),
      _factory(floor),
      _statOwner(std::make_unique<StatOwner>(*this)) {
    _statOwner->stat(Stat::Create<StatManager>(static_cast<IManagerStatHandler&>(*_statOwner)));
}

// For a model that brings its own stats: no factory and no stat set yet. GetStat and SetStatDirty
// go straight through the pointer, so a set has to be there before either is called.
ManagerModel::ManagerModel(platform::WeakRef<Unit> owner, std::string managerKey, std::string world, std::string spine, OwnStats)
    : UnitSpineModel(owner, std::move(managerKey), std::move(world), std::move(spine)),
      _statOwner(std::make_unique<StatOwner>(*this)) {}

ManagerModel::~ManagerModel() = default;

const Tessary::Table::TableManagersData* ManagerModel::tbl() const { return Tables::Managers::Get(key()); }

int ManagerModel::lv() const {
    UserData::UserDataCore* core = User::data();
    return core != nullptr && core->manInfo() ? core->manInfo()->GetLv(key()) : 0;
}

Stat* ManagerModel::stat() const { return _statOwner->stat(); }
Tessary::BigNum ManagerModel::GetStat(STAT kind) const { return stat()->Get(kind); }
void ManagerModel::SetStatDirty() const { stat()->SetDirty(); }

bool ManagerModel::IsBurning() const {
    const Burner* b = _burner.get();
    return b != nullptr && b->IsBurning();
}

// A manager that is not ready stays ready and is due to try again next frame.
ManagerModel::Due ManagerModel::ProcessCycle() {
    switch (state_) {
        case ManagerState::Idle: return ProcessActionTick() ? Due::ActionTimeReady : Due::Nothing;
        case ManagerState::ActionTimeReady: return Due::TryAction;
        case ManagerState::Attack:
        case ManagerState::Attack_Critical:
        case ManagerState::Action: return Due::Nothing;
        default: throw std::out_of_range("state");
    }
}

bool ManagerModel::ProcessActionTick() {
    // Capped at the term, so time past it is not carried over: at 0.95 of a term of 1, a frame of
    // 0.1 gives 1, not 1.05. A term of 0 is over in the first frame.
    actionTick_ = std::min(actionTick_ + platform::Time::deltaTime(), actionTerm_);
    return actionTick_ >= actionTerm_;
}

void ManagerModel::OnEnterState(ManagerState next) {
    switch (next) {
        // Only the clock is set back; the manager gives the new term right after through
        // RewindActionTerm.
        case ManagerState::Idle: actionTick_ = 0.0f; break;
        case ManagerState::ActionTimeReady:
        case ManagerState::Action: break;
        case ManagerState::Attack:
        case ManagerState::Attack_Critical: {
            // The burning sub-state may light the burner at once.
            const FactoryModel* floor = _factory.get();
            // A lasting empty key, so no string is made for each attack.
            static const std::string noFloor;
            Tessary::GameStateManager::Send(EventName::World::OnTryBurning,
                                            tryBurningParam_.Fill(floor != nullptr ? floor->key() : noFloor, _burner.get()));
            break;
        }
        default: throw std::out_of_range("state");
    }
    // Set last: what the burning event sets off at once still sees the old state, and an unknown
    // state throws above without changing it.
    state_ = next;
}

// M_Crit is a percentage: at 25, rolls below 25 are critical, about one in four. A chance of 0
// gives none, as the roll does not go below 0.
bool ManagerModel::IsCrit() const { return Rands::Range(0.0f, 100.0f) < static_cast<float>(GetStat(STAT::M_Crit)); }

// Sets clock and term together and leaves state_ as it is; later terms come with each return to
// Idle.
void ManagerModel::OnStart(float term) {
    actionTick_ = 0.0f;
    actionTerm_ = term;
}

std::string ManagerModel::GetCurSkinName(bool isFirst) const {
    (void)isFirst;
    return {};
}
