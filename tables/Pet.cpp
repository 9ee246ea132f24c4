/*
 * Answers questions about pets from their table rows: stat, grade, linked manager, name and
 * sprites. The getters that take a key fetch the row, then return one of its fields or pass that
 * field to the language lookup or the resource manager. Nothing is cached here, so a result
 * follows the table as it stands at the call.
 */
#include "tables/Pet.h"

#include "Tessary/Log/LogEx.h"
#include "Tessary/Text/StringEx.h"
#include "flow/ResourceManager.h"
#include "tables/Managers.h"
#include "tables/TablePetData.h"

namespace Tables::Pet {

using Tessary::Table::TablePetData;

STAT GetStatKind(const std::string& key) {
    const TablePetData* row = Get(key);
    return row ? row->statMain() : STAT::None;
}

int GetGrade(const std::string& key) {
    const TablePetData* row = Get(key);
    return row ? row->grade() : 0;
}

// This is the link from a pet to its manager; Managers::GetPetKey reads the opposite direction
// from the manager's own row.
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

// Counts all rows of the table with no filter, unlike the manager count, which leaves out invalid
// rows.
int GetTotalPetKindCount() { return static_cast<int>(datas().size()); }

// The sprite name comes from the row, and a missing row answers null before the resource manager
// is asked.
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

// Pets share the managers' backgrounds, so a change to that grade switch shows on both popups. A
// pet of grade 2 gets "Bg_Manager_Epic".
const ISprite* GetPetPopupBackgroundSprite(const std::string& key) {
    const TablePetData* row = Get(key);
    return row ? Tables::Managers::GetPopupBackgroundSprite(row->grade()) : nullptr;
}

}  // namespace Tables::Pet
