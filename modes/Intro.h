#pragma once

#include "modes/GameMode.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class GameObject;
}

namespace GM {

// The first scene's mode: when it starts, the game starts (unless it runs already, when Intro was loaded again).
class Intro : public GameMode {
public:
    // The on-screen log viewer made when the configuration asks for it.
    platform::WeakRef<platform::GameObject> reporter;

protected:
    void OnStart() override;
};

}  // namespace GM
