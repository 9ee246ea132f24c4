#pragma once

#include <string>

#include "tables/generated/TablesPet.h"
#include "world/FactoryType.h"
#include "world/STAT.h"

// Pet rows by key. For a key without a row (reported by Get) these answer None, 0 or the empty text.
namespace Tables::Pet {

STAT GetStatKind(const std::string& key);
int GetGrade(const std::string& key);
std::string GetMankey(const std::string& petKey);
FactoryType GetPetFacType(const std::string& key);
std::string GetPetName(const std::string& manKey);
int GetTotalPetKindCount();

}  // namespace Tables::Pet
