/*
 * Runs a manager's cycle by passing reports between its model, its view and an action object
 * chosen by factory kind. In Process the model says what is due, Transition carries a new state to
 * all three, and the view's callbacks bring back the strike frame and the end of the animation,
 * which returns the manager to Idle. OnEnter has to run first, since it sets the model, binds the
 * view and creates the action.
 */
#include "world/Manager.h"

#include <optional>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/GameStateManager.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "rules/Logic_Pet.h"
#include "tables/Pet.h"
#include "tables/TableManagersData.h"
#include "tables/TablePetData.h"
#include "rules/Burner.h"
#include "world/DismantleManagerActionBase.h"
#include "world/IManagerPopup.h"
#include "world/IStrikeFloor.h"
#include "world/ManagerModel.h"
#include "world/ManagerTalkBox.h"
#include "world/ManagerView.h"
#include "world/ManufactureManagerActionBase.h"
#include "world/PachinkoManagerActionBase.h"
#include "world/Pet.h"
#include "world/PetModel.h"
#include "world/SaleManagerActionBase.h"
#include "world/Stat.h"
#include "world/UnitNeighbours.h"

Manager::Manager() = default;
Manager::~Manager() = default;

ManagerModel* Manager::Model() const { return dynamic_cast<ManagerModel*>(unitModel()); }
ManagerView* Manager::View() const { return dynamic_cast<ManagerView*>(unitView()); }

void Manager::OnEnter(std::unique_ptr<UnitModel> model) {
    Unit::OnEnter(std::move(model));
    BindView();
    // The burner goes in before the first state is entered, since the model reads it for IsBurning
    // and for the burning event.
    if (ManagerModel* m = Model()) m->burner(burner_);
    CreateManagerAction();
    if (actionBase_) actionBase_->OnEnter();
    // Needs the action object made just above, which gives the term. It also starts the clock by
    // itself, because the Transition below does nothing for a model that is already Idle.
    if (ManagerModel* m = Model()) m->OnStart(GetActionTerm());
    Transition(State::Idle);
    platform::WeakRef<Manager> self(this);
    if (Burner* b = burner_.get()) {
        b->OnEnter([self](bool isOn) {
            if (Manager* m = self.get()) m->OnToggleBurning(isOn);
        });
    }
    GeneratePet();
}

void Manager::BindView() {
    ManagerView* view = View();
    // Bound once: a view that enters again keeps its callbacks, and these hold the manager weakly,
    // so a late one finds null instead of a deleted manager.
    if (view == nullptr || view->IsBound()) return;
    platform::WeakRef<Manager> self(this);
    ManagerView::Reports reports;
    reports.touched = [self] {
        if (Manager* m = self.get()) m->OnClick();
    };
    reports.strike = [self](bool isCritical) {
        Manager* m = self.get();
        if (m == nullptr) return;
        if (isCritical) {
            m->action_critical_01();
        } else {
            m->action_attack_01();
        }
    };
    // ProcessCycle reports nothing during an attack or action, so this is what lets the next term
    // begin, unless the action's own StateProcess names a state.
    reports.actionAnimComplete = [self] {
        if (Manager* m = self.get()) m->Transition(State::Idle);
    };
    reports.faced = [self](bool isRight) {
        if (Manager* m = self.get()) m->FlipPet(isRight);
    };
    view->Bind(std::move(reports));
}

void Manager::FlipPet(bool isRight) {
    const ManagerModel* model = Model();
    const auto* row = model != nullptr ? model->tbl() : nullptr;
    if (row != nullptr && Logic_Pet::HasPet(model->key())) {
        Tessary::GameStateManager::Send(EventName::World::SetPetFlip, row->petKey(), isRight, this);
    }
}

void Manager::actionBase(std::unique_ptr<ManagerActionBase> value) { actionBase_ = std::move(value); }

void Manager::CreateManagerAction() {
    // Dropped first, so that an unsupported kind leaves no action instead of the previous one.
    actionBase_.reset();
    ManagerModel* model = Model();
    ManagerView* view = View();
    const auto* row = model != nullptr ? model->tbl() : nullptr;
    const FactoryType type = row != nullptr ? row->factoryType() : FactoryType::None;
    switch (type) {
        case FactoryType::Dismantle:
            actionBase_ = std::make_unique<DismantleManagerActionBase>(this, model, view);
            return;
        case FactoryType::Manufacture:
            actionBase_ = std::make_unique<ManufactureManagerActionBase>(this, model, view);
            return;
        case FactoryType::Sale:
            actionBase_ = std::make_unique<SaleManagerActionBase>(this, model, view);
            return;
        case FactoryType::Pachinko:
            actionBase_ = std::make_unique<PachinkoManagerActionBase>(this, model, view);
            return;
        default:
            // Without an action object the manager never becomes ready, so it never acts.
            LogEx::E(Log::to, "잘못된 팩토리 타입 {0}", Tessary::EnumName(type));
            return;
    }
}

void Manager::Transition(State state) {
    ManagerModel* model = Model();
    // Entering the current state again is ignored, so a repeated Idle can't restart the running
    // term.
    if (model == nullptr || model->state() == state) return;
    model->OnEnterState(state);
    if (state == State::Idle) model->RewindActionTerm(GetActionTerm());  // the tick is already back at zero
    if (ManagerView* view = View()) view->OnEnterState(state);
    if (actionBase_) actionBase_->OnEnterState(state);
}

void Manager::Process() {
    if (ManagerModel* model = Model()) {
        // One step a frame: the frame that uses up the term enters ActionTimeReady, and TryAction
        // comes with the next one.
        switch (model->ProcessCycle()) {
            case ManagerModel::Due::ActionTimeReady: Transition(State::ActionTimeReady); break;
            case ManagerModel::Due::TryAction: TryAction(); break;
            case ManagerModel::Due::Nothing: break;
        }
    }
    if (UnitView* view = unitView()) view->Process();
    if (actionBase_) {
        // The state asked for here comes last, so it overrides one entered above in the same
        // frame.
        if (const std::optional<State> due = actionBase_->StateProcess()) Transition(*due);
    }
}

void Manager::strikeFloor(IStrikeFloor* floor) { strikeFloor_ = floor != nullptr ? platform::WeakRef<IStrikeFloor>(floor) : nullptr; }

// The floor hands over its target as the manager asks, so the action strikes what its floor acts on.
void Manager::TryAction() {
    if (!actionBase_) return;
    if (const IStrikeFloor* floor = strikeFloor_.get()) actionBase_->target(floor->StrikeTarget());
    if (!actionBase_->IsActionReady()) return;
    // No state named means no transition: the manager stays in ActionTimeReady and tries again
    // next frame.
    if (const std::optional<State> next = actionBase_->DoAction()) Transition(*next);
}

float Manager::GetActionTerm() const { return actionBase_ ? actionBase_->GetActionTerm() : 1.0f; }

void Manager::CalcStats() {
    if (ManagerModel* model = Model()) {
        // SetDirty alone would put the work off to the next read; asking for stats() right after
        // does it now.
        model->stat()->SetDirty();
        (void)model->stat()->stats();
    }
}

void Manager::action_attack_01() {
    // The attack value is read on the strike frame, so a change during the swing already counts.
    if (actionBase_ && Model() != nullptr) actionBase_->Attack(DamageType::Normal, Model()->GetStat(STAT::M_Atk));
}

void Manager::action_critical_01() {
    if (actionBase_ && Model() != nullptr) actionBase_->Attack(DamageType::Critical, Model()->GetStat(STAT::M_CritDmg));
}

void Manager::OnEvent(Tessary::EventMessage* msg) {
    ManagerModel* model = Model();
    if (msg == nullptr || model == nullptr) return;
    const std::string& name = msg->Msg;
    if (name == EventName::World::FactoryLvUp || name == EventName::World::BuyFactoryPackage) {
        model->OnFactoryLvUp();
    } else if (name == EventName::UI::ManagerLvUp) {
        model->LvUp();
    } else if (name == EventName::World::RemoveManager || name == EventName::World::SpawnManager) {
        model->OnManagerChanged();
    } else if (name == EventName::World::PlacementPet) {
        std::string manKey;
        if (Tessary::TryCast(msg->InParams, manKey) && manKey == key()) GeneratePet();
    }
}

void Manager::OnClick() {
    ManagerModel* model = Model();
    FactoryModel* facModel = model != nullptr ? model->GetFactory() : nullptr;
    if (IManagerPopup* popup = UnitNeighbours::managerPopup(); popup != nullptr && facModel != nullptr) {
        popup->OpenFactoryManagerSelect(*facModel);
    }
}

void Manager::OnToggleBurning(bool isOn) {
    if (ManagerModel* model = Model()) model->ToggleBurning(isOn);
    if (ManagerView* view = View()) view->ToggleBurning(isOn);
}

// Pets appear in the main world only. A true answer also means Model() is not null, which
// GeneratePet and RemovePet rely on.
bool Manager::HasPetHere() const {
    const ManagerModel* model = Model();
    return model != nullptr && model->worldType() == WorldType::Main && Logic_Pet::HasPet(model->key());
}

void Manager::GeneratePet() {
    if (!HasPetHere()) return;
    SpawnPet(Model()->tbl()->petKey());
}

void Manager::SpawnPet(const std::string& petKey) {
    ManagerView* view = View();
    // The view's holder carries the pet; without one it hangs on the manager itself.
    platform::Transform* holder = view != nullptr && view->petHolder() != nullptr ? view->petHolder() : transform();
    auto* pet = PoolManager::Spawn<Pet>(TEMPLATE_PET, PoolName::Actor, holder);
    if (pet == nullptr) return;
    const auto* row = Tables::Pet::Get(petKey);
    pet->OnEnter(std::make_unique<PetModel>(pet, petKey, worldKey(), row != nullptr ? row->spineKey() : std::string(), this));
}

void Manager::RemovePet() {
    if (!HasPetHere()) return;
    // The manager keeps no handle to its pet, so it asks by message with the pet's key.
    Tessary::GameStateManager::Send(EventName::World::RemovePet, Model()->tbl()->petKey(), this);
}

void Manager::OnSpawnManagerAnimComplete() {
    if (ManagerView* view = View()) {
        Tessary::EventStateManager::Send(EventName::World::OnStartManagerTalk, ManagerTalkBox::Talk(view->talkBox()),
                                         ManagerTalkType::Appear);
    }
}

void Manager::OnExit() {
    if (Burner* b = burner_.get()) b->OnExit();
    if (actionBase_) actionBase_->OnExit();
    // RemovePet reads the world and the pet key from the model, so it comes before the base exit.
    RemovePet();
    strikeFloor_.reset();
    Unit::OnExit();
}
