/*
 * Runs one tutorial at a time in answer to event messages. Entering creates the model and leaves
 * an interrupt hook with the tutorial manager; exiting undoes both. A start message puts a machine
 * in the model, and a complete message or an interruption takes it out. The machine's presence in
 * the model is what counts as running, so a second ending finds nothing to do.
 */
#include "rules/UITutorialState.h"

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/UIStateManager.h"
#include "rules/CondiManager.h"
#include "rules/ITutorialLog.h"
#include "rules/TutorialMachine.h"
#include "rules/TutorialManager.h"
#include "rules/TutorialNeighbours.h"
#include "rules/UITutorialModel.h"
#include "rules/UITutorialView.h"

namespace {

void ExitView() {
    if (UITutorialView* view = TutorialNeighbours::view()) view->OnExit();
}

}  // namespace

UITutorialState::UITutorialState() = default;
// The hook captures this, so it must not outlive the state.
UITutorialState::~UITutorialState() { Unhook(); }

void UITutorialState::Unhook() {
    // A state dropped without its exit must not be called back; a newer state's hook stays.
    if (!TutorialManager::HasInstance()) return;
    TutorialManager* manager = TutorialManager::In();
    if (manager->interruptOwner == this) {
        manager->interruptRunning = nullptr;
        manager->interruptOwner = nullptr;
    }
}

void UITutorialState::OnEnter() {
    BaseUISubState::OnEnter();
    model = std::make_unique<UITutorialModel>();
    if (UITutorialView* view = TutorialNeighbours::view()) view->OnEnter(model.get());
    if (TutorialManager* manager = TutorialManager::In()) {
        manager->interruptRunning = [this] { Interrupt(); };
        manager->interruptOwner = this;
    }
}

void UITutorialState::OnExit() {
    // Interrupt needs the model to find the running machine, so it runs before the reset.
    Interrupt();
    Unhook();
    model.reset();
    BaseUISubState::OnExit();
}

void UITutorialState::OnEvent(Tessary::EventMessage* msg) {
    BaseUISubState::OnEvent(msg);
    // There is no model before OnEnter or after OnExit, and messages arriving then are dropped
    // here.
    if (!msg || !model) return;
    std::string key;
    if (msg->Msg == EventName::Tutorial::OnStartTutorial) {
        if (Tessary::TryCast(msg->InParams, key)) StartTutorial(key);
    } else if (msg->Msg == EventName::Tutorial::OnCompleteTutorialPage) {
        model->OnCompleteTutorialPage();
    } else if (msg->Msg == EventName::Tutorial::OnCompleteTutorial) {
        if (Tessary::TryCast(msg->InParams, key)) FinishTutorial(key);
    } else if (const std::shared_ptr<TutorialMachine> machine = model->tutoMachine) {
        // The local pointer keeps the machine alive if handling the message ends the tutorial and
        // the model lets go of it.
        machine->OnEvent(msg);
    }
}

void UITutorialState::StartTutorial(const std::string& key) {
    // Ends a tutorial still running first; its cleanup clears isPlaying and releases the back key,
    // which would undo the settings made below.
    Interrupt();
    model->OnStartTutorial(key);
    // Held to tell, after the announcements, whether this machine is still the current one.
    const std::shared_ptr<TutorialMachine> machine = model->tutoMachine;
    machine->onBroken = [this] { Interrupt(); };
    Tessary::UIStateManager::Send(EventName::ClearPopup);
    if (TutorialManager* manager = TutorialManager::In()) manager->isPlaying = true;
    if (CondiManager* hub = CondiManager::In()) hub->OnStartTutorial(key);
    if (ITutorialLog* log = TutorialNeighbours::log()) log->SendTutorialStart(key);
    Tessary::UIStateManager::Send(EventName::LockBackKey, true);
    // The first page plays once the start is announced; a page that breaks at once ends the tutorial here.
    if (model && model->tutoMachine == machine) machine->OnPlay();
}

void UITutorialState::FinishTutorial(const std::string& key) {
    // A completion that arrives after an interruption is ignored, so it is neither reported to the
    // conditions nor logged.
    if (!model->tutoMachine) return;
    model->OnCompleteTutorial();
    ExitView();
    if (TutorialManager* manager = TutorialManager::In()) manager->isPlaying = false;
    if (CondiManager* hub = CondiManager::In()) hub->OnClearTutorial(key);
    if (ITutorialLog* log = TutorialNeighbours::log()) log->SendTutorialComplete(key);
    Tessary::UIStateManager::Send(EventName::LockBackKey, false);
}

// Same cleanup as FinishTutorial, but without telling the conditions or the log.
void UITutorialState::Interrupt() {
    if (!model || !model->tutoMachine) return;
    model->OnCompleteTutorial();
    ExitView();
    if (TutorialManager::HasInstance()) TutorialManager::In()->isPlaying = false;
    Tessary::UIStateManager::Send(EventName::LockBackKey, false);
}
