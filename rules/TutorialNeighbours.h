#pragma once

#include <functional>
#include <memory>

class ITutorialWorld;
class UITutorialView;

// What the tutorial pages reach beside the rules: the lobby frame's tutorial view and the world's units. Each is
// registered by its owner; without one a page shows nothing or leaves the camera where it is. Emptied by
// Tessary::SingletonRegistry::ResetAll.
class TutorialNeighbours {
public:
    static UITutorialView* view();
    static void view(std::function<UITutorialView*()> source);

    static const ITutorialWorld* world();
    static void world(std::shared_ptr<ITutorialWorld> value);

    static void Reset();
};
