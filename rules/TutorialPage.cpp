/*
 * Runs the shared life of a tutorial page: OnEnter reads the row and sets up the view's modules,
 * OnPlay starts them, and a message or a timed wait leads to CompletePage. Completing and leaving
 * both pass through ExitOnce, whose flag lets only the first of them run the exit. The row's
 * presentation type picks the modules, and the same choice is repeated in OnEnter, OnPlay and
 * MissingPresentation, so a new type has to be added to all three.
 */
#include "rules/TutorialPage.h"

#include <stdexcept>
#include <vector>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Util/EnumTraits.h"
#include "rules/PlayNeighbours.h"
#include "platform/engine/Timing.h"
#include "platform/engine/YieldInstruction.h"
#include "rules/UITutorialView.h"
#include "tables/TableTutorialData.h"
#include "tables/Tutorial.h"
#include "rules/ICameraManager.h"

namespace {

// The three helpers below accept an empty module slot, so a view with only some modules registered
// still plays the rest.
void Enter(const std::shared_ptr<ITutorialModule>& module, const std::string& key) {
    if (module) module->OnEnter(key);
}
void TutorialPagePlay(const std::shared_ptr<ITutorialModule>& module) {
    if (module) module->Play();
}
void Exit(const std::shared_ptr<ITutorialModule>& module) {
    if (module) module->OnExit();
}

// Does nothing while no camera manager is registered.
void BlockDrag(bool block) {
    if (ICameraManager* camera = PlayNeighbours::cameraManager()) camera->BlockDrag(block);
}

[[noreturn]] void UnknownType(TutorialType type) {
    throw std::out_of_range("tutorialType " + std::to_string(static_cast<int>(type)) + " (" +
                            Tessary::EnumToString(type) + ") has no presentation");
}

}  // namespace

void TutorialPage::Init(UITutorialView* view) { tutoView = view; }

void TutorialPage::OnEnter(const std::string& key) {
    tutoKey = key;
    tblTuto = Tables::Tutorial::Get(key);
    // A missing row counts as None: the page still blocks dragging but touches no module.
    const TutorialType type = tblTuto ? tblTuto->tutorialType() : TutorialType::None;
    // Refused before anything is set up, so a bad row leaves nothing to undo.
    if (type != TutorialType::None && type != TutorialType::Dialog && type != TutorialType::Focus &&
        type != TutorialType::FingerTouch && type != TutorialType::Reward) {
        UnknownType(type);
    }
    // The block comes before the view check, so a page without a view holds it too; the entered
    // flag then makes OnExit release it.
    BlockDrag(true);
    entered = true;
    UITutorialView* view = tutoView.get();
    if (!view) return;
    switch (type) {
        case TutorialType::Dialog:
            Enter(view->dialog, key);
            Exit(view->finger);
            Exit(view->focus);
            Exit(view->reward);
            break;
        case TutorialType::Focus:
            Enter(view->focus, key);
            Exit(view->dialog);
            Exit(view->finger);
            Exit(view->reward);
            break;
        // This type shows two modules together, the finger and the focus, so neither of them is
        // exited here.
        case TutorialType::FingerTouch:
            Exit(view->dialog);
            Enter(view->finger, key);
            Enter(view->focus, key);
            Exit(view->reward);
            break;
        case TutorialType::Reward:
            Enter(view->reward, key);
            break;
        default:
            break;
    }
}

void TutorialPage::OnPlay() {
    UITutorialView* view = tutoView.get();
    const TutorialType type = tblTuto ? tblTuto->tutorialType() : TutorialType::None;
    if (!view) return;
    switch (type) {
        case TutorialType::Dialog:
            TutorialPagePlay(view->dialog);
            break;
        case TutorialType::Focus:
            TutorialPagePlay(view->focus);
            break;
        case TutorialType::FingerTouch:
            TutorialPagePlay(view->focus);
            TutorialPagePlay(view->finger);
            break;
        case TutorialType::Reward:
            TutorialPagePlay(view->reward);
            break;
        default:
            break;
    }
}

// Looks up the slots the type needs through member pointers and names the empty ones in list
// order. For FingerTouch with only the focus registered the result is "finger"; with neither it is
// "finger, focus".
std::string TutorialPage::MissingPresentation() const {
    const TutorialType type = tblTuto ? tblTuto->tutorialType() : TutorialType::None;
    struct Slot {
        const char* kind;
        std::shared_ptr<ITutorialModule> UITutorialView::*module;
    };
    std::vector<Slot> shown;
    switch (type) {
        case TutorialType::Dialog:
            shown = {{"dialog", &UITutorialView::dialog}};
            break;
        case TutorialType::Focus:
            shown = {{"focus", &UITutorialView::focus}};
            break;
        case TutorialType::FingerTouch:
            shown = {{"finger", &UITutorialView::finger}, {"focus", &UITutorialView::focus}};
            break;
        case TutorialType::Reward:
            shown = {{"reward", &UITutorialView::reward}};
            break;
        default:
            break;
    }
    std::string missing;
    for (const Slot& slot : shown) {
        // Without a view each needed slot counts as missing.
        if (tutoView && tutoView.get()->*slot.module) continue;
        if (!missing.empty()) missing += ", ";
        missing += slot.kind;
    }
    return missing;
}

void TutorialPage::OnExit() {
    // A page that was never entered, or whose type was refused, holds no block and so must not
    // lift one.
    if (entered) BlockDrag(false);
    entered = false;
}

void TutorialPage::CompletePage() {
    // A page completes once: a late second message finds it finished.
    if (exited) return;
    // The exit runs before the message goes out, so whoever receives it finds the drag block
    // already lifted.
    ExitOnce();
    Tessary::UIStateManager::Send(EventName::Tutorial::OnCompleteTutorialPage);
}

void TutorialPage::OnEvent(Tessary::EventMessage* msg) {
    // A null here means the page has no message of its own, so nothing that arrives can complete
    // it.
    const char* done = CompleteMessage();
    if (msg && done && msg->Msg == done) CompletePage();
}

void TutorialPage::Leave() {
    if (!exited) ExitOnce();
}

void TutorialPage::ExitOnce() {
    // Set before the virtual OnExit, so a CompletePage or Leave called from inside the exit
    // returns without running it again.
    exited = true;
    OnExit();
}

// The page must be owned by a shared_ptr; otherwise weak_from_this is empty and the wait ends
// without completing anything.
void TutorialPage::StartTimedWait(float seconds) {
    (void)platform::Timing::RunCoroutine(TimedWaitCo(weak_from_this(), seconds));
}

// Static and given a weak pointer by value, so the suspended routine neither keeps the page alive
// nor relies on its this pointer.
platform::Routine TutorialPage::TimedWaitCo(std::weak_ptr<TutorialPage> page, float seconds) {
    const platform::WaitForSeconds wait(seconds);
    co_yield wait;
    // The page may have been destroyed or ended during the wait; both cases are checked before
    // completing.
    const std::shared_ptr<TutorialPage> self = page.lock();
    if (self && !self->exited) self->CompletePage();
}

// Only the height is passed on; x and z are always 0.
void TutorialPage::MoveCamera(float y) {
    if (ICameraManager* camera = PlayNeighbours::cameraManager()) camera->MoveToTarget(platform::Vector3(0.0f, y, 0.0f));
}
