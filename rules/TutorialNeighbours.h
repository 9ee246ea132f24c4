#pragma once

#include <functional>
#include <memory>

class ITutorialLog;
class ITutorialWorld;
class UITutorialView;

// What the tutorial pages reach beside the rules: the lobby frame's tutorial view, the world's units and the
// analytics of a tutorial's start and end. Each is registered by its owner; without one a page shows nothing or
// leaves the camera where it is, and no event is sent. Emptied by Tessary::SingletonRegistry::ResetAll.
class TutorialNeighbours {
public:
    static UITutorialView* view();
    static void view(std::function<UITutorialView*()> source);

    static const ITutorialWorld* world();
    static void world(std::shared_ptr<ITutorialWorld> value);

    static ITutorialLog* log();
    static void log(std::shared_ptr<ITutorialLog> value);

    static void Reset();
};
