#include "rules/Logic_Factory.h"

#include <stdexcept>

#include "Tessary/Text/StringEx.h"
#include "tables/Factory.h"
#include "tables/FactoryEvolution.h"
#include "tables/TableFactoryData.h"
#include "userdata/Factory.h"
#include "userdata/FactoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/IFactoryStats.h"
#include "world/WorldNeighbours.h"

namespace {

[[noreturn]] void ThrowType(FactoryType type) { throw std::out_of_range("type: " + Tessary::EnumToString(type)); }

}  // namespace

std::string Logic_Factory::GetFactoryTypeName(FactoryType type, ManufactureType manufactureType) {
    std::string name;
    switch (type) {
        case FactoryType::Dismantle: name = StringEx::ToLang("Lo_UI_Dismantle"); break;
        case FactoryType::Produce: name = StringEx::ToLang("Lo_UI_Produce"); break;
        case FactoryType::Manufacture: name = GetManufactureType(manufactureType); break;
        case FactoryType::Sale: name = StringEx::ToLang("Lo_UI_Sale"); break;
        case FactoryType::Pachinko: name = StringEx::ToLang("Lo_UI_Pachinko"); break;
        default: ThrowType(type);
    }
    return name + " " + StringEx::ToLang("Lo_UI_Line");
}

std::string Logic_Factory::GetManufactureType(ManufactureType t) {
    const int n = static_cast<int>(t);
    if (n < 1 || n > 7) throw std::invalid_argument("manufactureType: " + Tessary::EnumToString(t));
    return StringEx::ToLang("Lo_Manufacture_Name_" + std::to_string(n));
}

std::string Logic_Factory::GetManagerFactoryTypeName(FactoryType type) {
    switch (type) {
        case FactoryType::Dismantle: return StringEx::ToLang("Lo_UI_Dismantle");
        case FactoryType::Produce: return StringEx::ToLang("Lo_UI_Produce");
        case FactoryType::Manufacture: return StringEx::ToLang("Lo_UI_Manufacture");
        case FactoryType::Sale: return StringEx::ToLang("Lo_UI_Sale");
        case FactoryType::Pachinko: return StringEx::ToLang("Lo_UI_Pachinko");
        default: ThrowType(type);
    }
}

Tessary::BigNum Logic_Factory::GetLvUpCost(const std::string& facKey, int curLv, int lvUpCount) {
    using Tessary::BigNum;
    const Tessary::Table::TableFactoryData* row = Tables::Factory::Get(facKey);
    if (row == nullptr) return BigNum(1);
    const float m = row->upCostMultiple();
    const IFactoryStats* stats = WorldNeighbours::factoryStats();
    const BigNum managers = stats != nullptr ? stats->GetManagersLvUpCost(facKey) : BigNum(1);
    const float research =
        row->worldType() == WorldType::Main && stats != nullptr ? stats->GetResearchLvUpCost(facKey) : 1.0f;
    const BigNum a = row->upCostDefault() * BigNum::Pow(static_cast<double>(m), curLv - 1);
    const BigNum b = BigNum::Pow(static_cast<double>(m), lvUpCount) - BigNum(1);
    const BigNum c = a * b;
    const BigNum d = c / BigNum(m - 1.0f);
    const BigNum e = d * managers;
    BigNum f = e * BigNum(research);
    return BigNum::Max(BigNum(1), f.Truncate());
}

int Logic_Factory::GetRequireAutoLv(const std::string& facKey) {
    const Tessary::Table::TableFactoryData* row = Tables::Factory::Get(facKey);
    if (row == nullptr || row->reqAutoLvs().empty()) return 0;
    UserData::UserDataCore* core = User::data();
    const int lv = core != nullptr && core->facInfo() && core->facInfo()->Get(facKey) ? core->facInfo()->GetLv(facKey) : 1;
    const auto evLv = static_cast<size_t>(std::max(0, Tables::FactoryEvolution::GetEvolutionLv(facKey, lv)));
    const auto& levels = row->reqAutoLvs();
    return evLv < levels.size() ? levels[evLv] : levels.back();
}

bool Logic_Factory::IsFactoryAuto(const std::string& facKey) {
    UserData::UserDataCore* core = User::data();
    if (core == nullptr || !core->facInfo() || !core->manInfo()) return false;
    const auto record = core->facInfo()->Get(facKey);
    if (!record || record->managers.Count() == 0) return false;
    const int required = GetRequireAutoLv(facKey);
    for (const auto& [slot, managerKey] : record->managers) {
        (void)slot;
        if (core->manInfo()->GetLv(managerKey) >= required) return true;
    }
    return false;
}
