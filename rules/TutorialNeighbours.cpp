/*
 * Keeps the tutorial's outside collaborators in one shared holder, reached through the locator.
 * The setters replace an entry and the getters lend a raw pointer, null while nothing is
 * registered, so a caller must check it and must not delete it.
 */
#include "rules/TutorialNeighbours.h"

#include "core/Locator.h"
#include "rules/ITutorialLog.h"
#include "rules/ITutorialWorld.h"

namespace {

struct TutorialHeld {
    std::function<UITutorialView*()> view;
    std::shared_ptr<ITutorialWorld> world;
    std::shared_ptr<ITutorialLog> log;
};

TutorialHeld& HeldTutorial() { return Locator<TutorialNeighbours, TutorialHeld>::held(); }

}  // namespace

// The source is asked on every call and no view is stored here, so callers get whatever it returns
// at that moment.
UITutorialView* TutorialNeighbours::view() { return HeldTutorial().view ? HeldTutorial().view() : nullptr; }
void TutorialNeighbours::view(std::function<UITutorialView*()> source) { HeldTutorial().view = std::move(source); }
const ITutorialWorld* TutorialNeighbours::world() { return HeldTutorial().world.get(); }
void TutorialNeighbours::world(std::shared_ptr<ITutorialWorld> value) { HeldTutorial().world = std::move(value); }
ITutorialLog* TutorialNeighbours::log() { return HeldTutorial().log.get(); }
void TutorialNeighbours::log(std::shared_ptr<ITutorialLog> value) { HeldTutorial().log = std::move(value); }
void TutorialNeighbours::Reset() { Locator<TutorialNeighbours, TutorialHeld>::Clear(); }
