#pragma once

#include <string>

#include "tables/generated/TablesPet.h"
#include "kinds/FactoryType.h"
#include "kinds/STAT.h"

// Pet rows by key. For a key without a row (reported by Get) these answer None, 0 or the empty text.
class ISprite;

namespace Tables::Pet {

STAT GetStatKind(const std::string& key);
int GetGrade(const std::string& key);
std::string GetMankey(const std::string& petKey);
FactoryType GetPetFacType(const std::string& key);
std::string GetPetName(const std::string& manKey);
int GetTotalPetKindCount();
const ISprite* GetFrameSprite(const std::string& key);
const ISprite* GetInnerFrameSprite(const std::string& key);
const ISprite* GetTypeSprite(const std::string& key);
const ISprite* GetPetSprite(const std::string& key);
// By grade: "Bg_Manager_Legend", "Bg_Manager_Epic" or "Bg_Manager_Rare".
const ISprite* GetPetPopupBackgroundSprite(const std::string& key);

}  // namespace Tables::Pet
