/*
 * Keeps the three scene notices in one static struct and empties them when the engine serial
 * changes, so a listener from an earlier engine is not called by a later one. Each accessor goes
 * through that check before handing out its event.
 */
#include "ui/window/GameManEvents.h"

#include "platform/engine/Engine.h"
#include "platform/engine/StaticRegistries.h"

namespace {

struct Events {
    uint64_t engine = 0;
    GameManEvents::SceneChangeEvent change;
    GameManEvents::SceneChangeEvent unloaded;
    GameManEvents::SceneChangeEvent loaded;
};

Events& GameManEventsStorage() {
    static Events events;
    return events;
}

Events& GameManEventsCurrent() {
    static const bool enrolled = [] {
        // The second function reports true only when the three listener counts add up to zero.
        // Both use the storage directly, so neither triggers the serial comparison.
        platform::StaticRegistries::Enrol(
            "GameMan scene events",
            [] {
                GameManEventsStorage().change.Clear();
                GameManEventsStorage().unloaded.Clear();
                GameManEventsStorage().loaded.Clear();
            },
            [] {
                return GameManEventsStorage().change.count() + GameManEventsStorage().unloaded.count() +
                           GameManEventsStorage().loaded.count() ==
                       0;
            });
        return true;
    }();
    (void)enrolled;
    Events& events = GameManEventsStorage();
    const uint64_t serial = platform::Engine::Get().serial();
    if (events.engine != serial) {
        // The lists are emptied in place, so references handed out earlier still point to the live
        // events.
        events.change.Clear();
        events.unloaded.Clear();
        events.loaded.Clear();
        events.engine = serial;
    }
    return events;
}

}  // namespace

GameManEvents::SceneChangeEvent& GameManEvents::onSceneChange() { return GameManEventsCurrent().change; }
GameManEvents::SceneChangeEvent& GameManEvents::onSceneUnloaded() { return GameManEventsCurrent().unloaded; }
GameManEvents::SceneChangeEvent& GameManEvents::onSceneLoaded() { return GameManEventsCurrent().loaded; }
