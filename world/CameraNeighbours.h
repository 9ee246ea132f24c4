#pragma once

#include <memory>

class IWorldColumn;

// The neighbours the world's cameras reach before they exist in this layer: the factory column (the unit
// registry). Registered by its owner; without one the cameras treat the world as empty. Emptied by
// Tessary::SingletonRegistry::ResetAll.
class CameraNeighbours {
public:
    static IWorldColumn* column();
    static void column(std::shared_ptr<IWorldColumn> value);

    static void Reset();
};
