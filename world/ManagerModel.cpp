#include "world/ManagerModel.h"

#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/Factory.h"

ManagerModel::ManagerModel(Unit* owner, std::string managerKey, std::string world, std::string spine, Factory* floor)
    : UnitSpineModel(owner, std::move(managerKey), std::move(world), std::move(spine)), factory(floor) {}

int ManagerModel::lv() const {
    UserData::UserDataCore* core = User::data();
    return core != nullptr && core->manInfo() ? core->manInfo()->GetLv(key) : 0;
}

std::string ManagerModel::GetCurSkinName(bool isFirst) const {
    (void)isFirst;
    return {};
}
