#include "rules/TutorialNeighbours.h"

#include "core/Locator.h"
#include "rules/ITutorialWorld.h"

namespace {

struct Held {
    std::function<UITutorialView*()> view;
    std::shared_ptr<ITutorialWorld> world;
};

Held& H() { return Locator<TutorialNeighbours, Held>::held(); }

}  // namespace

UITutorialView* TutorialNeighbours::view() { return H().view ? H().view() : nullptr; }
void TutorialNeighbours::view(std::function<UITutorialView*()> source) { H().view = std::move(source); }
const ITutorialWorld* TutorialNeighbours::world() { return H().world.get(); }
void TutorialNeighbours::world(std::shared_ptr<ITutorialWorld> value) { H().world = std::move(value); }
void TutorialNeighbours::Reset() { Locator<TutorialNeighbours, Held>::Clear(); }
