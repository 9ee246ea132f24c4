#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "world/UnitSpineModel.h"

class Factory;

// The state of a manager placed on a factory slot.
class ManagerModel : public UnitSpineModel {
public:
    ManagerModel(Unit* unit, std::string key, std::string worldKey, std::string spineKey, Factory* factory);

    platform::WeakRef<Factory> factory;

    // The player's level of this manager.
    int lv() const;
    // No skin name: the skeleton keeps its default skin.
    std::string GetCurSkinName(bool isFirst) const override;
};
