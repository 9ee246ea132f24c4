#include "rules/Logic_Factory.h"

#include <stdexcept>

#include "Tessary/Text/StringEx.h"
#include "tables/Factory.h"
#include "tables/TableFactoryData.h"
#include "tables/World.h"

namespace {

[[noreturn]] void ThrowType(FactoryType type) { throw std::out_of_range("type: " + Tessary::EnumToString(type)); }

}  // namespace

STAT Logic_Factory::GetMainStatKind(const std::string& facKey) {
    const auto* row = Tables::Factory::Get(facKey);
    if (row == nullptr) return STAT::None;
    switch (row->factoryType()) {
        case FactoryType::Dismantle: return STAT::F_DismantleATK;
        case FactoryType::Produce:
        case FactoryType::Manufacture: return STAT::F_UpgradePower;
        case FactoryType::Sale: return STAT::F_SaleCapacity;
        case FactoryType::Pachinko: return STAT::F_PachinkoAssetProfit;
        default: ThrowType(row->factoryType());
    }
}

const std::string* Logic_Factory::GetFacKeyFromFacType(const std::string& worldKey, FactoryType type) {
    for (const auto& key : Tables::World::GetWorldFactories(worldKey)) {
        const auto* row = Tables::Factory::Get(key);
        if (row != nullptr && row->factoryType() == type) return &key;
    }
    return nullptr;
}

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
