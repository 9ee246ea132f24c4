/*
 * Takes the world key from the state's parameter, keeping the old key when the cast fails, and
 * looks chapter and type up on each call.
 */
#include "modes/WorldModel.h"

#include "Tessary/Event/IEventParamExtensions.h"
#include "tables/World.h"

void WorldModel::SetParams(Tessary::IEventParamPtr stateParams) {
    GameModel::SetParams(stateParams);
    std::string key;
    if (Tessary::TryCast(stateParams, key)) worldKey = key;
}

std::string WorldModel::chapterKey() const { return Tables::World::GetChapter(worldKey); }

WorldType WorldModel::worldType() const { return Tables::World::GetWorldType(worldKey); }
