#include "world/StaffModel.h"

#include "world/ManufactureFactory.h"

StaffModel::StaffModel(Unit* owner, std::string staffKey, std::string world, std::string spine)
    : UnitSpineModel(owner, std::move(staffKey), std::move(world), std::move(spine)) {}

void StaffModel::SetFactory(Factory* floor) { factory = dynamic_cast<ManufactureFactory*>(floor); }

std::string StaffModel::GetCurSkinName(bool isFirst) const {
    (void)isFirst;
    const std::vector<std::string> skins = GetSkinNames();
    return skins.empty() ? std::string() : skins.front();
}
