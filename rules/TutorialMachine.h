#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"

namespace Tessary {
class EventMessage;
}
namespace Tessary::Table {
class TableTutorialData;
}
class TutorialPage;

// Runs one tutorial: its pages one after another, a page-specific pause between them, and at the end the played
// mark and "OnCompleteTutorial" with the first page's key on both buses.
class TutorialMachine : public std::enable_shared_from_this<TutorialMachine> {
public:
    virtual ~TutorialMachine() = default;

    // Loads the pages of the group, from the first.
    virtual void OnEnter(const std::string& groupType);
    // Forgets the pages. A tutorial that did not reach its end is cleaned up: the current page exits, the pause
    // between pages ends without going on and its screen lock is released.
    virtual void OnExit();
    // Plays the current page. A page that cannot be made or entered is logged and the tutorial is broken off
    // (onBroken).
    virtual void OnPlay();
    // Starts the pause after a page; a second completion during it starts it again without skipping a page.
    virtual void OnCompletePage();
    virtual float GetPageDelay() const;
    virtual void GoNextPage();
    virtual void Complete();
    // Hands the message to the current page.
    virtual void OnEvent(Tessary::EventMessage* eventMessage);

    const std::string& curTutoKey() const;
    const Tessary::Table::TableTutorialData* curTutoTableData() const;
    const std::string& firstkey() const;

    int index = 0;
    std::vector<std::string> tutorialKeys;
    std::shared_ptr<TutorialPage> curPage;
    // Asked to end the tutorial as interrupted.
    std::function<void()> onBroken;

private:
    static platform::Routine PageCompleteDelayCo(std::weak_ptr<TutorialMachine> machine, int pause);
    // Logs why (when given) and ends the tutorial as interrupted.
    void Break(const char* why);

    // Each pause has its number; a pause that finds a newer one, or no machine, stops.
    int pauseCount = 0;
    bool pausing = false;
    bool screenLocked = false;
};
