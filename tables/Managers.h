#pragma once

#include <string>
#include <vector>

#include "tables/ManagerStatType.h"
#include "tables/generated/TablesManagers.h"
#include "kinds/FactoryType.h"
#include "kinds/STAT.h"
#include "kinds/WorldType.h"

// Manager rows by key and the manager lists. Rows refused at load (see TableManagersData::IsValid) are in no list.
class ISkeletonAsset;
class ISprite;

namespace Tables::Managers {

// The keys with the grade (1 to 3), the factory type (any for None) and the world type, in table order. One
// list, refilled by every call.
const std::vector<std::string>& GetManagers(int grade, FactoryType ftype, WorldType wtype);
// The keys of one world type in table order; the same list on every call.
const std::vector<std::string>& GetManagers(WorldType wType);
int GetTotalManagerKindCount(WorldType worldType);

// For a key without a row (reported by Get) these answer 0, None or the empty text.
int GetGrade(const std::string& key);
FactoryType GetManagerFacType(const std::string& key);
std::string GetPetKey(const std::string& mankey);
STAT GetStatKind(const std::string& key, ManagerStatType type);
std::string GetManagerName(const std::string& manKey);
// The kind's name as manager cards show it.
std::string GetFactoryTypeName(const std::string& key);
const ISprite* GetFrameSprite(const std::string& key);
const ISprite* GetInnerFrameSprite(const std::string& key);
const ISprite* GetTypeSprite(const std::string& key);
const ISprite* GetManagerSprite(const std::string& key);
// The skeleton asset of the manager's Spine row, loaded once by the resource caches; null when either is missing.
const ISkeletonAsset* GetSpineData(const std::string& key);
// By grade: "Bg_Manager_Legend", "Bg_Manager_Epic" or "Bg_Manager_Rare".
// The popup background of a card grade (1 to 3), for managers and pets alike.
const ISprite* GetPopupBackgroundSprite(int grade);
const ISprite* GetManagerPopupBackgroundSprite(const std::string& key);

}  // namespace Tables::Managers
