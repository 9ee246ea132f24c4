#pragma once

#include <string>

#include "tables/generated/TablesScrap.h"

class ISprite;

// The kinds of scrap a junk drops.
namespace Tables::Scrap {

const ISprite* GetSprite(const std::string& key);

}  // namespace Tables::Scrap
