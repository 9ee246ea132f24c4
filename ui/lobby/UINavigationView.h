#pragma once

#include "platform/engine/Component.h"

// The bottom navigation of the lobby and the event world: which tab is shown.
class UINavigationView : public platform::Component {
public:
    UINavigationView() : Component(false) {}

    int curIndex = 0;
};
