/*
 * Joins the pachinko factory's model and view to the board, the event messages and the app's
 * return from sleep. OnEnter finds the two halves and registers the factory; OnExit undoes the
 * registrations before the base class exits. Messages are matched by factory key, then passed on
 * to the model or the bubble. Offline production is stacked on activation and on return, in both
 * cases only for a factory that runs by itself.
 */
#include "world/PachinkoFactory.h"

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "flow/AppManager.h"
#include "platform/engine/Transform.h"
#include "rules/RewardInfo.h"
#include "tables/TableFactoryData.h"
#include "world/IPachinkoBoard.h"
#include "world/IWorldUnlocks.h"
#include "world/PachinkoFactoryModel.h"
#include "world/PachinkoFactoryView.h"
#include "world/WorldNeighbours.h"

namespace {

// Adding and removing both build the handler here, so the two calls name the same method and
// object.
AppManager::SleepHandler ReturnHandler(PachinkoFactory* factory) {
    return AppManager::SleepHandler::Of<&PachinkoFactory::OnActivatedApp>(factory);
}

}  // namespace

void PachinkoFactory::OnEnter(std::unique_ptr<UnitModel> model) {
    Factory::OnEnter(std::move(model));
    // The argument has been moved from by now, so the model is fetched from the base class. A
    // model or view of another type leaves the reference empty.
    model_ = dynamic_cast<PachinkoFactoryModel*>(unitModel());
    view_ = dynamic_cast<PachinkoFactoryView*>(unitView());
    if (PachinkoFactoryView* view = View()) {
        view->onTouched([self = platform::WeakRef<PachinkoFactory>(this)] {
            if (PachinkoFactory* factory = self.get()) factory->OnClick();
        });
    }
    if (IPachinkoBoard* board = WorldNeighbours::pachinkoBoard(); board != nullptr && Model() != nullptr) {
        board->AddPachinkoGame(*Model());
    }
    AppManager::AddSleepOutHandler(ReturnHandler(this));
}

void PachinkoFactory::OnExit() {
    if (IPachinkoBoard* board = WorldNeighbours::pachinkoBoard()) board->RemovePachinkoGame();
    AppManager::RemoveSleepOutHandler(ReturnHandler(this));
    Factory::OnExit();
}

void PachinkoFactory::Activate(const platform::Vector3& pos) {
    Factory::Activate(pos);
    if (Model() != nullptr) Reposition(Model()->facIndex(), pos);
    if (IsAuto()) StackOfflineReward();
}

void PachinkoFactory::OnEvent(Tessary::EventMessage* msg) {
    if (msg != nullptr) {
        if (msg->Msg == EventName::World::OnTakeFactoryReward) {
            OnTakeReward(msg);
        } else if (msg->Msg == EventName::World::OnStackFactoryReward) {
            OnStackReward(msg);
        }
    }
    // The base class gets the message as well, whether or not it was handled above, and also when
    // it is null.
    Factory::OnEvent(msg);
}

void PachinkoFactory::OnTakeReward(Tessary::EventMessage* msg) {
    std::string facKey;
    // The message carries the key of the factory meant; one for another factory, or with other
    // parameters, is ignored.
    if (!Tessary::TryCast(msg->InParams, facKey) || facKey != key()) return;
    if (Model() != nullptr) Model()->OnTakeReward();
    if (View() != nullptr) View()->RefreshBubble();
}

void PachinkoFactory::OnStackReward(Tessary::EventMessage* msg) {
    std::string facKey;
    // Not used further, but the parameters are unpacked as a key and a reward, the pair the model
    // sends.
    RewardInfo reward;
    if (!Tessary::TryCast(msg->InParams, facKey, reward) || facKey != key()) return;
    if (View() != nullptr) View()->RefreshBubble();
}

void PachinkoFactory::Reposition(int index, const platform::Vector3& pos) {
    Factory::Reposition(index, pos);
    if (View() != nullptr) {
        // Must come before the scale is read below, as FlipX sets its sign.
        View()->FlipX(true);
        if (Model() != nullptr) View()->SetSortingOrder(Model()->facIndex());
    }
    transform()->SetAsLastSibling();
    const float flip = View() != nullptr ? View()->localScale().x : 1.0f;
    // The x offset is mirrored along with the view: at index 3 the scale is -1, so a pos.x of 2
    // becomes -2.
    position(platform::Vector3(flip * pos.x, pos.y, pos.z));
}

void PachinkoFactory::OnClick() {
    const IWorldUnlocks* unlocks = WorldNeighbours::unlocks();
    if (unlocks == nullptr || Model() == nullptr || Model()->tblFac() == nullptr) return;
    // The world type is first mapped to its pachinko type, and that is what must be unlocked; a
    // tap before then does nothing.
    if (unlocks->IsUnlock(unlocks->GetPachinkoType(Model()->tblFac()->worldType()))) {
        Tessary::EventStateManager::Send(EventName::Event::OnOpenPachinkoGame);
    }
}

void PachinkoFactory::OnActivatedApp(const SleepRec& rec) {
    if (!rec.Ignorable(SleepRec::IGNORABLE_DURATION_SEC) && IsAuto()) StackOfflineReward();
}

void PachinkoFactory::Transition(State state) {
    // The model goes first: if it throws on an unknown state, the view is not reached. The model's
    // own cycle changes state without passing through here.
    if (Model() != nullptr) Model()->OnTransition(state);
    if (View() != nullptr) View()->OnTransition(state);
}

void PachinkoFactory::StackOfflineReward() {
    if (Model() != nullptr) Model()->StackOfflineReward();
}
