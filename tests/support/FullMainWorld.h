#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/Logic_Factory.h"
#include "tables/Factory.h"
#include "tables/Managers.h"
#include "userdata/FactoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "kinds/FactoryType.h"
#include "kinds/WorldType.h"

namespace testsupport {

// Turns the player's records of a main world into a finished one: every floor bought, every staff and manager
// slot open, and each manager slot held by a manager of the floor's kind at the level that runs the floor on its
// own. The world reads it on its next start.
inline void FillMainWorld(const std::string& worldKey) {
    auto& data = *User::data();
    auto facs = data.facInfo();
    auto mans = data.manInfo();
    std::map<FactoryType, std::vector<std::string>> free;
    for (const std::string& man : Tables::Managers::GetManagers(WorldType::Main))
        free[Tables::Managers::GetManagerFacType(man)].push_back(man);
    const std::vector<std::string> keys = facs->GetFacKeys(worldKey, true);
    for (const std::string& fac : keys) {
        if (!facs->IsActivation(fac)) facs->Activate(fac);
        while (facs->GetStaffSlotCount(fac) < Tables::Factory::GetStaffSlotCountMax(fac)) facs->ExpendStaffSlot(fac);
        while (facs->GetManagerSlotCount(fac) < Tables::Factory::GetManagerSlotCountMax(fac))
            facs->ExpendManagerSlot(fac);
        const auto* row = Tables::Factory::Get(fac);
        if (row == nullptr) continue;
        auto& pool = free[row->factoryType()];
        const int needLv = Logic_Factory::GetRequireAutoLv(fac);
        for (int slot = 0; slot < facs->GetManagerSlotCount(fac) && !pool.empty(); ++slot) {
            const std::string man = pool.back();
            pool.pop_back();
            mans->AddManager(man, 1);
            if (mans->GetLv(man) < needLv) mans->AddLv(man, needLv - mans->GetLv(man));
            facs->PlaceManager(fac, slot, man);
        }
    }
}

}  // namespace testsupport
