/*
 * Steps through the page keys of one tutorial group. OnEnter only loads the keys; OnPlay shows the
 * page at index, and OnCompletePage starts a delayed routine that leads through GoNextPage either
 * to OnPlay again or to Complete. The routine outlives single calls, so pauseCount and pausing
 * tell it after each wait whether its pause is still the current one.
 */
#include "rules/TutorialMachine.h"

#include <exception>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Log/LogEx.h"
#include "flow/PopupScreen.h"
#include "platform/engine/Timing.h"
#include "platform/engine/YieldInstruction.h"
#include "rules/TutorialNeighbours.h"
#include "rules/TutorialPage.h"
#include "rules/TutorialPageEx.h"
#include "rules/UITutorialView.h"
#include "tables/TableTutorialData.h"
#include "tables/Tutorial.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// The key accessors return references, so the empty answer needs a string that outlives the call.
const std::string& NoKey() {
    static const std::string none;
    return none;
}

}  // namespace

void TutorialMachine::OnEnter(const std::string& groupType) {
    tutorialKeys = Tables::Tutorial::GetTutorials(groupType);
    index = 0;
}

void TutorialMachine::OnExit() {
    if (curPage) curPage->Leave();
    curPage.reset();
    // A sleeping routine holds the old number and will return before it reaches its own unlock,
    // which is why the lock is released here, and only if this machine took it.
    ++pauseCount;
    pausing = false;
    if (screenLocked) PopupScreen::ToggleScreenLock(false);
    screenLocked = false;
    tutorialKeys.clear();
}

void TutorialMachine::OnPlay() {
    if (curPage) curPage->Leave();
    curPage = TutorialPageEx::Generate(curTutoKey());
    if (!curPage) {
        Break(nullptr);  // the page maker logged why
        return;
    }
    try {
        curPage->OnEnter(curTutoKey());
        curPage->OnPlay();
        // A page whose presentation nobody registered would wait for ever for its module's message (the dialog's
        // "DialogComplete", the focus button's click); it completes at once instead, after its own effects ran.
        if (!curPage->HasExited()) {
            const std::string missing = curPage->MissingPresentation();
            if (!missing.empty()) {
                LogEx::W(Log::to, "Tutorial page {0} has no {1} module to show it; it counts as completed",
                         curTutoKey(), missing);
                curPage->CompletePage();
            }
        }
    } catch (const std::exception& e) {
        Break(e.what());
    }
}

void TutorialMachine::Break(const char* why) {
    // Logged before the tutorial ends, because OnExit clears the keys that both names are read
    // from.
    if (why) LogEx::E(Log::to, "Tutorial {0} stops at page {1}: {2}", firstkey(), curTutoKey(), why);
    if (onBroken) {
        onBroken();
    } else {
        OnExit();
    }
}

void TutorialMachine::OnCompletePage() {
    // If pause 4 is waiting when a second completion arrives, the new one becomes 5. The routine
    // holding 4 then stops, and only 5 advances the index.
    const int pause = ++pauseCount;
    pausing = true;
    (void)platform::Timing::RunCoroutine(PageCompleteDelayCo(weak_from_this(), pause));
}

platform::Routine TutorialMachine::PageCompleteDelayCo(std::weak_ptr<TutorialMachine> machine, int pause) {
    // Has to be asked again after each yield, since OnExit or another completion may have run in
    // between.
    auto current = [&machine, pause]() -> std::shared_ptr<TutorialMachine> {
        std::shared_ptr<TutorialMachine> self = machine.lock();
        return self && self->pausing && self->pauseCount == pause ? self : nullptr;
    };
    if (auto self = current()) {
        PopupScreen::ToggleScreenLock(true);
        self->screenLocked = true;
    }
    co_yield nullptr;
    std::shared_ptr<TutorialMachine> self = current();
    if (!self) co_return;
    if (UITutorialView* view = TutorialNeighbours::view()) view->OnExit();
    const float delay = self->GetPageDelay();
    // The strong reference is dropped before the wait, so a sleeping routine does not keep the
    // machine alive.
    self.reset();
    if (delay > 0.0f) {
        const platform::WaitForSeconds wait(delay);
        co_yield wait;
    }
    self = current();
    if (!self) co_return;
    PopupScreen::ToggleScreenLock(false);
    self->screenLocked = false;
    // Cleared before GoNextPage: a next page that completes at once can start a pause of its own,
    // which clearing afterwards would cancel.
    self->pausing = false;
    self->GoNextPage();
}

float TutorialMachine::GetPageDelay() const {
    const auto* row = curTutoTableData();
    // Without a table row the delay is 0, and the routine skips the timed wait.
    return row ? row->completeTerm() : 0.0f;
}

void TutorialMachine::GoNextPage() {
    ++index;
    // With three keys, indexes 0 to 2 are played and 3 completes the tutorial.
    if (index >= static_cast<int>(tutorialKeys.size())) {
        Complete();
    } else {
        OnPlay();
    }
}

void TutorialMachine::Complete() {
    // A copy, because a listener that answers the message with OnExit clears tutorialKeys and
    // would leave a reference dangling. The played mark is set first, so listeners already find
    // it.
    const std::string first = firstkey();
    if (UserData::UserDataCore* core = User::data()) core->playInfo()->SetTutorialPlayed(first);
    ++pauseCount;
    pausing = false;
    Tessary::EventStateManager::Send(EventName::Tutorial::OnCompleteTutorial, first);
}

void TutorialMachine::OnEvent(Tessary::EventMessage* eventMessage) {
    if (curPage) curPage->OnEvent(eventMessage);
}

const std::string& TutorialMachine::curTutoKey() const {
    return index >= 0 && index < static_cast<int>(tutorialKeys.size()) ? tutorialKeys[index] : NoKey();
}

const Tessary::Table::TableTutorialData* TutorialMachine::curTutoTableData() const {
    return curTutoKey().empty() ? nullptr : Tables::Tutorial::Get(curTutoKey());
}

const std::string& TutorialMachine::firstkey() const { return tutorialKeys.empty() ? NoKey() : tutorialKeys[0]; }
