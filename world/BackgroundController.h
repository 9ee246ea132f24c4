#pragma once

#include "platform/engine/WeakRef.h"
#include "rules/IBackgroundController.h"
#include "kinds/WorldType.h"

namespace platform {
class Transform;
}

// Adds the background object of an event world: the galaxy's "BG_Galaxy" under the world holder's background.
class BackgroundController : public IBackgroundController {
public:
    static constexpr const char* BG_Galaxy = "BG_Galaxy";

    // The background goes under the world holder's background node, or under `background` when given.
    BackgroundController() = default;
    explicit BackgroundController(platform::Transform* background) : background_(background), ownHolder_(true) {}

    void OnEnter(WorldType wType) override;
    // std::out_of_range for a world type outside the enumeration.
    void GenerateBg();
    void OnExit() override {}

private:
    WorldType _wType = WorldType::Main;
    platform::WeakRef<platform::Transform> background_;
    bool ownHolder_ = false;
};
