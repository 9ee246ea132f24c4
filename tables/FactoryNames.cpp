/*
 * Builds localised names for factory kinds by choosing a text key and passing it to
 * StringEx::ToLang. TypeName appends the line text and takes a manufacture floor's name from
 * ManufactureName, while ManagerTypeName gives the bare kind.
 */
#include "tables/FactoryNames.h"

#include <stdexcept>

#include "Tessary/Text/StringEx.h"
#include "Tessary/Util/EnumTraits.h"

namespace FactoryNames {

namespace {

// Being noreturn lets the default branches end here without a break or a return value.
[[noreturn]] void ThrowType(FactoryType type) { throw std::out_of_range("type: " + Tessary::EnumToString(type)); }

}  // namespace

std::string TypeName(FactoryType type, ManufactureType manufactureType) {
    std::string name;
    switch (type) {
        case FactoryType::Dismantle: name = StringEx::ToLang("Lo_UI_Dismantle"); break;
        case FactoryType::Produce: name = StringEx::ToLang("Lo_UI_Produce"); break;
        // Only this kind reads manufactureType; None or an unknown tool throws
        // std::invalid_argument from here.
        case FactoryType::Manufacture: name = ManufactureName(manufactureType); break;
        case FactoryType::Sale: name = StringEx::ToLang("Lo_UI_Sale"); break;
        case FactoryType::Pachinko: name = StringEx::ToLang("Lo_UI_Pachinko"); break;
        default: ThrowType(type);
    }
    return name + " " + StringEx::ToLang("Lo_UI_Line");
}

std::string ManufactureName(ManufactureType t) {
    const int n = static_cast<int>(t);
    // The enum number becomes the end of the text key, so tool 3 reads Lo_Manufacture_Name_3; a
    // tool numbered above 7 needs a wider bound.
    if (n < 1 || n > 7) throw std::invalid_argument("manufactureType: " + Tessary::EnumToString(t));
    return StringEx::ToLang("Lo_Manufacture_Name_" + std::to_string(n));
}

std::string ManagerTypeName(FactoryType type) {
    switch (type) {
        case FactoryType::Dismantle: return StringEx::ToLang("Lo_UI_Dismantle");
        case FactoryType::Produce: return StringEx::ToLang("Lo_UI_Produce");
        case FactoryType::Manufacture: return StringEx::ToLang("Lo_UI_Manufacture");
        case FactoryType::Sale: return StringEx::ToLang("Lo_UI_Sale");
        case FactoryType::Pachinko: return StringEx::ToLang("Lo_UI_Pachinko");
        default: ThrowType(type);
    }
}

}  // namespace FactoryNames
