#pragma once

#include <string>

#include "modes/GameModel.h"
#include "kinds/WorldType.h"

// The world being played: its key, and what the world table says of it.
class WorldModel : public GameModel {
public:
    // The single text parameter, when there is one, is the world key.
    void SetParams(Tessary::IEventParamPtr stateParams) override;

    std::string chapterKey() const;
    WorldType worldType() const;

    std::string worldKey;
};
