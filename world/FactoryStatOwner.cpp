/*
 * Answers the stat set's questions by asking the factory model each time, so nothing but the list
 * of manager keys is held here.
 */
#include "world/FactoryStatOwner.h"

#include "tables/FactoryEvolution.h"
#include "tables/TableFactoryData.h"
#include "world/FactoryModel.h"
#include "world/Stat.h"

const std::string& FactoryStatOwner::key() const { return _model.key(); }
int FactoryStatOwner::lv() const { return _model.lv(); }
int FactoryStatOwner::evLv() const { return _model.evLv(); }
WorldType FactoryStatOwner::worldType() const { return _model.worldType(); }

const std::vector<std::string>& FactoryStatOwner::managerKeys() const {
    // The one buffer is refilled on each call, so a returned reference shows the latest call's
    // keys; copy it to keep an older list.
    _managerKeys.clear();
    for (const auto& [managerKey, manager] : _model.managers()) _managerKeys.push_back(managerKey);
    return _managerKeys;
}

bool FactoryStatOwner::IsAuto() const { return _model.IsAuto(); }
