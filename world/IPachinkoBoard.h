#pragma once

class PachinkoFactoryModel;

// The pachinko board's game sub-state, which lives exactly as long as the pachinko factory is in the world.
class IPachinkoBoard {
public:
    virtual ~IPachinkoBoard() = default;
    // Added to the game state machine at once, with the factory's model as its parameter.
    virtual void AddPachinkoGame(PachinkoFactoryModel& model) = 0;
    virtual void RemovePachinkoGame() = 0;
};
