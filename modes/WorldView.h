#pragma once

#include "modes/IMonoView.h"
#include "modes/WorldModel.h"

// The world scene's view of the world state; the world's objects present themselves.
class WorldView : public IMonoView<WorldModel> {
public:
    void OnEnter(WorldModel* model) override { (void)model; }
};
