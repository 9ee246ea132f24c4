#pragma once

#include "world/IPachinkoBoard.h"

// The world's way to the pachinko sub-state: the event world's pachinko factory adds it as it enters and
// removes it as it leaves.
class PachinkoBoardLink : public IPachinkoBoard {
public:
    void AddPachinkoGame(PachinkoFactoryModel& model) override;
    void RemovePachinkoGame() override;
};
