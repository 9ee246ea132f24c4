#include "tables/Pet.h"

#include "Tessary/Log/LogEx.h"
#include "Tessary/Text/StringEx.h"
#include "flow/ResourceManager.h"
#include "tables/TablePetData.h"

namespace Tables::Pet {

using Tessary::Table::TablePetData;

namespace {

// The popup background of a grade; any other grade is warned about and asks for a sprite of no name.
const ISprite* PopupBackground(int grade) {
    switch (grade) {
        case 3:
            return ResourceManager::In()->GetSprite("Bg_Manager_Legend");
        case 2:
            return ResourceManager::In()->GetSprite("Bg_Manager_Epic");
        case 1:
            return ResourceManager::In()->GetSprite("Bg_Manager_Rare");
        default:
            LogEx::W(Log::to, "잘못된 등급");
            return ResourceManager::In()->GetSprite("");
    }
}

}  // namespace

STAT GetStatKind(const std::string& key) {
    const TablePetData* row = Get(key);
    return row ? row->statMain() : STAT::None;
}

int GetGrade(const std::string& key) {
    const TablePetData* row = Get(key);
    return row ? row->grade() : 0;
}

std::string GetMankey(const std::string& petKey) {
    const TablePetData* row = Get(petKey);
    return row ? row->managerKey() : std::string();
}

FactoryType GetPetFacType(const std::string& key) {
    const TablePetData* row = Get(key);
    return row ? row->factoryType() : FactoryType::None;
}

// The argument is the pet's own key, whatever its name says.
std::string GetPetName(const std::string& manKey) {
    const TablePetData* row = Get(manKey);
    return row ? StringEx::ToLang(row->nameKey()) : std::string();
}

int GetTotalPetKindCount() { return static_cast<int>(datas().size()); }

const ISprite* GetFrameSprite(const std::string& key) {
    const TablePetData* row = Get(key);
    return row ? ResourceManager::In()->GetSprite(row->spriteFrame()) : nullptr;
}

const ISprite* GetInnerFrameSprite(const std::string& key) {
    const TablePetData* row = Get(key);
    return row ? ResourceManager::In()->GetSprite(row->spriteInnerFrame()) : nullptr;
}

const ISprite* GetTypeSprite(const std::string& key) {
    const TablePetData* row = Get(key);
    return row ? ResourceManager::In()->GetSprite(row->spriteTypeIcon()) : nullptr;
}

const ISprite* GetPetSprite(const std::string& key) {
    const TablePetData* row = Get(key);
    return row ? ResourceManager::In()->GetSprite(row->spritePicture()) : nullptr;
}

const ISprite* GetPetPopupBackgroundSprite(const std::string& key) {
    const TablePetData* row = Get(key);
    return row ? PopupBackground(row->grade()) : nullptr;
}

}  // namespace Tables::Pet
