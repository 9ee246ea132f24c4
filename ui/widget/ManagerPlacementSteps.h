#pragma once

#include <memory>
#include <string>

class FactoryModel;
class FactoryStatContainer;

namespace UserData {
class FactoryInfo;
}

// The steps both manager pickers take around a placement: the player's factory records, a factory's model and its
// stats as they stand, and the notices a changed placement sends. Each is a no-op (or empty) while its owner is
// missing.
class ManagerPlacementSteps {
public:
    // None without the player's records.
    static std::shared_ptr<UserData::FactoryInfo> Factories();
    // None without the factory in the world.
    static FactoryModel* ModelOf(const std::string& facKey);
    // Empty without the factory in the world.
    static FactoryStatContainer Stats(const std::string& facKey);
    // Tells the conditions that the factory's managers changed.
    static void PlacementChanged(const std::string& facKey);
    // The income estimates recompute on their next read.
    static void IncomeDirty();
};
