#pragma once

#include <string>

// The factory layout of one world as the world states drive it: one per world entry, made by the registered
// maker. The factory-world layer implements it.
class IFactoryController {
public:
    virtual ~IFactoryController() = default;
    virtual void OnEnter() = 0;
    // Creates the world's factory units from the player's factory records and the factory table.
    virtual void GenerateFactories(const std::string& worldKey) = 0;
    // Starts the conveyors' period; it repeats until OnExit.
    virtual void MoveContainer() = 0;
    virtual void OnExit() = 0;
    // Places the factory the player has just bought.
    virtual void AddNewFactory(const std::string& worldKey) = 0;
};
