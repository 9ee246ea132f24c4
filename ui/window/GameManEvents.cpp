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

Events& Storage() {
    static Events events;
    return events;
}

Events& Current() {
    static const bool enrolled = [] {
        platform::StaticRegistries::Enrol(
            "GameMan scene events",
            [] {
                Storage().change.Clear();
                Storage().unloaded.Clear();
                Storage().loaded.Clear();
            },
            [] { return Storage().change.count() + Storage().unloaded.count() + Storage().loaded.count() == 0; });
        return true;
    }();
    (void)enrolled;
    Events& events = Storage();
    const uint64_t serial = platform::Engine::Get().serial();
    if (events.engine != serial) {
        events.change.Clear();
        events.unloaded.Clear();
        events.loaded.Clear();
        events.engine = serial;
    }
    return events;
}

}  // namespace

GameManEvents::SceneChangeEvent& GameManEvents::onSceneChange() { return Current().change; }
GameManEvents::SceneChangeEvent& GameManEvents::onSceneUnloaded() { return Current().unloaded; }
GameManEvents::SceneChangeEvent& GameManEvents::onSceneLoaded() { return Current().loaded; }
