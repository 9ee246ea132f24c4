#pragma once

#include <memory>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"

namespace Tessary {
class EventMessage;
}
namespace Tessary::Table {
class TableTutorialData;
}
class ITutorialModule;
class UITutorialView;

// One page of a tutorial: it sets up the presentation modules its row names, blocks camera dragging while it
// runs and completes on its own message or time. The kinds override only what differs.
class TutorialPage : public std::enable_shared_from_this<TutorialPage> {
public:
    virtual ~TutorialPage() = default;

    virtual void Init(UITutorialView* view);
    // Blocks dragging and sets up the modules; std::out_of_range for a presentation the pages do not know.
    virtual void OnEnter(const std::string& key);
    virtual void OnPlay();
    // Undoes what the page set up (the drag block in the base). Runs once, however the page ends.
    virtual void OnExit();
    // The page's exit, then "OnCompleteTutorialPage" on the UI bus.
    virtual void CompletePage();
    // Completes the page on its own message; any other is ignored.
    virtual void OnEvent(Tessary::EventMessage* msg);

    // Ends the page without completing it: its exit, unless it ran already; its timed wait does nothing more.
    void Leave();
    bool HasExited() const { return exited; }
    // The kinds of the presentation modules the page's row shows that nobody registered ("dialog", "focus",
    // "finger", "reward", joined by ", "); empty when the page shows nothing or all of them are there.
    std::string MissingPresentation() const;

    std::string tutoKey;
    platform::WeakRef<UITutorialView> tutoView;  // the view may go before the page
    const Tessary::Table::TableTutorialData* tblTuto = nullptr;

protected:
    // The message that completes the page; none for a page that completes otherwise.
    virtual const char* CompleteMessage() const { return nullptr; }
    // Completes the page after that many seconds of game time, unless it ended before.
    void StartTimedWait(float seconds);
    // Moves the world camera to the height of the position.
    static void MoveCamera(float y);

private:
    void ExitOnce();
    static platform::Routine TimedWaitCo(std::weak_ptr<TutorialPage> page, float seconds);

    bool entered = false;
    bool exited = false;
};
