/*
 * Finds the shown world's chapter through its table row, looked up again at each call. A missing
 * parameter gives the same empty result as an unknown world.
 */
#include "ui/progression/UIPopWorldMapRenewalModel.h"

#include "tables/TableWorldData.h"
#include "tables/World.h"

std::string UIPopWorldMapRenewalModel::chapterKey() const {
    const UIPopWorldMapRenewalParam* param = Param();
    const Tessary::Table::TableWorldData* row = param != nullptr ? Tables::World::Get(param->worldKey) : nullptr;
    return row != nullptr ? row->chapterKey() : std::string();
}
