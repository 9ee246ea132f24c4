#include "rules/TutorialNeighbours.h"

#include "core/Locator.h"
#include "rules/ITutorialLog.h"
#include "rules/ITutorialWorld.h"

namespace {

struct Held {
    std::function<UITutorialView*()> view;
    std::shared_ptr<ITutorialWorld> world;
    std::shared_ptr<ITutorialLog> log;
};

Held& H() { return Locator<TutorialNeighbours, Held>::held(); }

}  // namespace

UITutorialView* TutorialNeighbours::view() { return H().view ? H().view() : nullptr; }
void TutorialNeighbours::view(std::function<UITutorialView*()> source) { H().view = std::move(source); }
const ITutorialWorld* TutorialNeighbours::world() { return H().world.get(); }
void TutorialNeighbours::world(std::shared_ptr<ITutorialWorld> value) { H().world = std::move(value); }
ITutorialLog* TutorialNeighbours::log() { return H().log.get(); }
void TutorialNeighbours::log(std::shared_ptr<ITutorialLog> value) { H().log = std::move(value); }
void TutorialNeighbours::Reset() { Locator<TutorialNeighbours, Held>::Clear(); }
