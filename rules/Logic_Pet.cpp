#include "rules/Logic_Pet.h"

#include "tables/Pet.h"
#include "tables/TablePetData.h"
#include "userdata/PetInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

std::vector<std::string> Logic_Pet::_temps;

const std::vector<std::string>& Logic_Pet::GetPetKeysFromFacType(FactoryType facType) {
    _temps.clear();
    UserData::UserDataCore* data = User::data();
    if (data == nullptr) return _temps;
    for (const auto& [key, pet] : data->petInfo()->pets) {
        const auto* row = Tables::Pet::Get(key);
        if (row != nullptr && row->factoryType() == facType) _temps.push_back(key);
    }
    return _temps;
}
